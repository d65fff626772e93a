/*
 * Turns a player's season body into what the screen shows. `SeasonOf` adds up the totals over the
 * competitions and has `BlockOf` lay out each one; `Show` then copies the result into the row
 * models that the view reads. A block holds its lines twice, as flat rich-text labels and values
 * and as titled sections, and the models are filled from the sections. A body that cannot be read,
 * or that has no player, leaves the season shown before untouched.
 */
#include "teams_real_life/football/RLPlayerFocusScreen.h"

#include "platform/RichText.h"
#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"
#include "teams_real_life/football/internal/SeasonRating.h"

namespace tarnix {
namespace {

/// A section of a block: its header term, and its label terms with their values.
struct Section {
    // Untranslated source text: `QT_TRANSLATE_NOOP` only marks the literal for extraction, and
    // `Term` looks it up when the block is built. The pointers stay valid because they point to
    // string literals.
    const char* title;
    std::vector<std::pair<const char*, QString>> rows;
};

QString Markup(const QColor& color)
{
    // Markup writes red, green, blue and then the opacity.
    const QString argb = color.name(QColor::HexArgb).toUpper();
    // For the opaque accent colour, "#FFC6F24E" becomes "C6F24EFF": the six digits from index 3,
    // then the two opacity digits from index 1.
    return argb.mid(3) + argb.mid(1, 2);
}

std::vector<Section> SectionsOf(const season::Statistics& e)
{
    const auto n = [](int value) { return QString::number(value); };
    // A rating that cannot be read is shown as 0 here, while `SeasonOf` leaves it out of the
    // average.
    const std::optional<ExactRating> rating = ExactRating::Read(e.games.rating);
    return {
        {QT_TRANSLATE_NOOP("Term", "Games"),
            {{QT_TRANSLATE_NOOP("Term", "Appearances"), n(e.games.appearences)},
                {QT_TRANSLATE_NOOP("Term", "Lineups"), n(e.games.lineups)},
                {QT_TRANSLATE_NOOP("Term", "Minutes"), n(e.games.minutes)},
                {QT_TRANSLATE_NOOP("Term", "Position"), e.games.position},
                {QT_TRANSLATE_NOOP("Term", "Rating"), ShortestDecimal(rating ? rating->Tenths() : 0)}}},
        {QT_TRANSLATE_NOOP("Term", "Subs"),
            {{QT_TRANSLATE_NOOP("Term", "In"), n(e.substitutes.in)},
                {QT_TRANSLATE_NOOP("Term", "Out"), n(e.substitutes.out)},
                {QT_TRANSLATE_NOOP("Term", "Bench"), n(e.substitutes.bench)}}},
        {QT_TRANSLATE_NOOP("Term", "Shots"),
            {{QT_TRANSLATE_NOOP("Term", "Total"), n(e.shots.total)},
                {QT_TRANSLATE_NOOP("Term", "On Target"), n(e.shots.on)}}},
        {QT_TRANSLATE_NOOP("Term", "Goals"),
            {{QT_TRANSLATE_NOOP("Term", "Total"), n(e.goals.total)},
                {QT_TRANSLATE_NOOP("Term", "Conceded"), n(e.goals.conceded)},
                {QT_TRANSLATE_NOOP("Term", "Assists"), n(e.goals.assists)},
                {QT_TRANSLATE_NOOP("Term", "Saves"), e.goals.saves}}},
        {QT_TRANSLATE_NOOP("Term", "Passes"),
            {{QT_TRANSLATE_NOOP("Term", "Total"), n(e.passes.total)},
                {QT_TRANSLATE_NOOP("Term", "Key Passes"), n(e.passes.key)},
                {QT_TRANSLATE_NOOP("Term", "Accuracy"), n(e.passes.accuracy)}}},
        {QT_TRANSLATE_NOOP("Term", "Tackles"),
            {{QT_TRANSLATE_NOOP("Term", "Total"), n(e.tackles.total)},
                {QT_TRANSLATE_NOOP("Term", "Blocks"), n(e.tackles.blocks)},
                {QT_TRANSLATE_NOOP("Term", "Interceptions"), n(e.tackles.interceptions)}}},
        {QT_TRANSLATE_NOOP("Term", "Duels"),
            {{QT_TRANSLATE_NOOP("Term", "Total"), n(e.duels.total)},
                {QT_TRANSLATE_NOOP("Term", "Won"), n(e.duels.won)}}},
        {QT_TRANSLATE_NOOP("Term", "Dribbles"),
            {{QT_TRANSLATE_NOOP("Term", "Attempts"), n(e.dribbles.attempts)},
                {QT_TRANSLATE_NOOP("Term", "Success"), n(e.dribbles.success)},
                {QT_TRANSLATE_NOOP("Term", "Past"), e.dribbles.past}}},
        {QT_TRANSLATE_NOOP("Term", "Fouls"),
            {{QT_TRANSLATE_NOOP("Term", "Drawn"), n(e.fouls.drawn)},
                {QT_TRANSLATE_NOOP("Term", "Committed"), n(e.fouls.committed)}}},
        {QT_TRANSLATE_NOOP("Term", "Cards"),
            {{QT_TRANSLATE_NOOP("Term", "Yellow"), n(e.cards.yellow)},
                {QT_TRANSLATE_NOOP("Term", "Yellow + Red"), n(e.cards.yellowred)},
                {QT_TRANSLATE_NOOP("Term", "Red"), n(e.cards.red)}}},
        {QT_TRANSLATE_NOOP("Term", "Penalty"),
            {{QT_TRANSLATE_NOOP("Term", "Won"), e.penalty.won},
                {QT_TRANSLATE_NOOP("Term", "Committed"), e.penalty.commited},
                {QT_TRANSLATE_NOOP("Term", "Scored"), n(e.penalty.scored)},
                {QT_TRANSLATE_NOOP("Term", "Missed"), n(e.penalty.missed)},
                {QT_TRANSLATE_NOOP("Term", "Saved"), e.penalty.saved}}},
    };
}

std::vector<std::pair<const char*, QString>> HeadlineOf(const season::Statistics& e)
{
    return {{QT_TRANSLATE_NOOP("Term", "Team"), e.team.name}, {QT_TRANSLATE_NOOP("Term", "Country"), e.league.country},
        {QT_TRANSLATE_NOOP("Term", "Season"), e.league.season}};
}

} // namespace

// Lays out the lines in a fixed order: the league, an empty line, three headline rows and an empty
// line make 6; then 11 section headers, 35 rows and 10 empty lines between sections make 56, which
// gives 62 in all. Adding a section or a row changes that count.
SeasonBlock BlockOf(const season::Statistics& e, const SeasonColors& colors)
{
    SeasonBlock block {e.league.name, {}, {}};
    // The one place that appends to the flat lists, so a label and its value always share an
    // index; headers and gaps pass an empty value to keep step.
    const auto add = [&](const QString& label, const QString& value) {
        block.labels.append(label);
        block.values.append(value);
    };
    const auto addRows = [&](const QString& title, const std::vector<std::pair<const char*, QString>>& rows) {
        // The reference stays valid through the loop because `add` touches only the flat lists,
        // never `sections`.
        SeasonBlock::Section& section = block.sections.emplace_back(SeasonBlock::Section {title, {}});
        for (const auto& [label, value] : rows) {
            // The flat label carries the colon as rich text; the section row below keeps the bare
            // term.
            add(RichText("{0}: ", {Term(label)}), value);
            section.rows.emplace_back(Term(label), value);
        }
    };
    // The league name goes in as an argument, not by joining strings as the colour does, so that
    // it is escaped and cannot act as markup.
    add(RichText("<b><color=#" + Markup(colors.leagueNameHeaderColor) + ">{0}</color></b>", {e.league.name}), {});
    add({}, {});
    addRows({}, HeadlineOf(e));
    add({}, {});
    const std::vector<Section> sections = SectionsOf(e);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        add(RichText("<color=#" + Markup(colors.subCategoryHeaderColor) + ">{0}</color>", {Term(sections[i].title)}),
            {});
        addRows(Term(sections[i].title), sections[i].rows);
        // The last section gets no empty line after it.
        if (i + 1 < sections.size()) {
            add({}, {});
        }
    }
    return block;
}

PlayerSeason SeasonOf(const season::PlayerStats& stats, const SeasonColors& colors)
{
    const season::Player& p = stats.player;
    // The order of `details` has to match the labels in `Show`, which pairs them by index.
    PlayerSeason season {
        .title = p.firstname + ' ' + p.lastname,
        .details = {p.firstname, p.lastname, QString::number(p.age), p.birth.date, p.injured ? "True" : "False"},
    };
    long long ratingSum = 0;
    int ratedAppearances = 0;
    for (const season::Statistics& e : stats.statistics) {
        season.blocks.push_back(BlockOf(e, colors));
        season.totalGoals += e.goals.total;
        season.totalAssists += e.goals.assists;
        season.totalAppearances += e.games.appearences;
        season.totalYellowCards += e.cards.yellow;
        season.totalRedCards += e.cards.red;
        // Appearances without a readable rating count in the total but not in the divisor, so they
        // do not pull the average down. With no rating at all, `AverageTenths` gets 0 for both
        // arguments.
        if (const std::optional<ExactRating> rating = ExactRating::Read(e.games.rating)) {
            ratingSum += rating->Weighted(e.games.appearences);
            ratedAppearances += e.games.appearences;
        }
    }
    season.averageRating = AverageTenths(ratingSum, ratedAppearances);
    return season;
}

SeasonLines::SeasonLines()
    : Records<SeasonLine>({
        {"label", [](const SeasonLine& line) { return line.label; }},
        {"value", [](const SeasonLine& line) { return line.value; }},
        {"heading", [](const SeasonLine& line) { return line.heading; }},
    })
{
}

// `blocks` hands out each competition's lines as a `QObject` pointer, so the model behind it has
// to outlive the row; `blockLines` owns these models.
RLPlayerFocusScreen::RLPlayerFocusScreen(NotificationController& toast, SeasonColors colors)
    : toast(toast)
    , colors(colors)
    , blocks({
          {"title", [](const SeasonCompetition& block) { return block.title; }},
          {"lines", [](const SeasonCompetition& block) { return QVariant::fromValue<QObject*>(block.lines); }},
      })
{
}

// False means only that the body could not be read, which makes the caller show the failed state.
// An empty list is a valid answer: it gives a notification and true, so no retry is offered.
bool RLPlayerFocusScreen::ShowRLPlayerStatsFocusScreen(const QByteArray& body)
{
    season::PlayerList list;
    try {
        list = season::Read(body);
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "A player's season", error);
        return false;
    }
    if (list.response.empty()) {
        toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Player not found")));
        return true;
    }
    // The season is stored and the models are filled before the signals go out, because `Title`
    // reads `shown` when `filled` arrives.
    shown = SeasonOf(list.response.front(), colors);
    failure.Clear();
    Show();
    emit screenWanted();
    emit filled();
    return true;
}

// Leaves the season and its rows as they are, and so does not emit `filled`.
void RLPlayerFocusScreen::ShowFailure(std::function<void()> retry)
{
    failure.Fail(std::move(retry));
    emit screenWanted();
}

void RLPlayerFocusScreen::Show()
{
    static constexpr std::array labels {QT_TRANSLATE_NOOP("Term", "First Name"), QT_TRANSLATE_NOOP("Term", "Last Name"),
        QT_TRANSLATE_NOOP("Term", "Age"), QT_TRANSLATE_NOOP("Term", "Birth Date"),
        QT_TRANSLATE_NOOP("Term", "Injured")};
    std::vector<SeasonLine> detailLines;
    // Stops at the shorter of the two lists. `std::cmp_less` compares the unsigned index with Qt's
    // signed size without a conversion.
    for (std::size_t i = 0; i < labels.size() && std::cmp_less(i, shown.details.size()); ++i) {
        detailLines.push_back({Term(labels[i]), shown.details[static_cast<qsizetype>(i)]});
    }
    details.Replace(std::move(detailLines));
    totals.Replace({
        {Term(QT_TRANSLATE_NOOP("Term", "Rating")), ShortestDecimal(shown.averageRating)},
        {Term(QT_TRANSLATE_NOOP("Term", "Goals")), QString::number(shown.totalGoals)},
        {Term(QT_TRANSLATE_NOOP("Term", "Assists")), QString::number(shown.totalAssists)},
        {Term(QT_TRANSLATE_NOOP("Term", "Games")), QString::number(shown.totalAppearances)},
        {Term(QT_TRANSLATE_NOOP("Term", "Yellow")), QString::number(shown.totalYellowCards)},
        {Term(QT_TRANSLATE_NOOP("Term", "Red")), QString::number(shown.totalRedCards)},
    });
    // The pool grows but never shrinks: after a player with 4 competitions, one with 2 reuses the
    // first two models, and the other two stay alive without being listed in `blocks`.
    while (blockLines.size() < shown.blocks.size()) {
        blockLines.push_back(std::make_unique<SeasonLines>());
    }
    std::vector<SeasonCompetition> competitions;
    for (std::size_t i = 0; i < shown.blocks.size(); ++i) {
        std::vector<SeasonLine> lines;
        for (const SeasonBlock::Section& section : shown.blocks[i].sections) {
            // The headline section has no title, so its rows come first without a heading line.
            if (!section.title.isEmpty()) {
                lines.push_back({section.title, {}, true});
            }
            for (const auto& [label, value] : section.rows) {
                lines.push_back({label, value});
            }
        }
        blockLines[i]->Replace(std::move(lines));
        competitions.push_back({shown.blocks[i].league, blockLines[i].get()});
    }
    // Replaced last, so that each competition listed already has its new lines.
    blocks.Replace(std::move(competitions));
}

} // namespace tarnix
