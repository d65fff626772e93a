/*
 * Turns the two teams' statistics into rows of a name, two texts and the home side's share, and
 * holds them for the statistics tab. Fill reads the body, MatchStats pairs the values,
 * StatisticName words the type, and SetMatchStat computes the share from the numbers that
 * ReadValue finds.
 */
#include "teams_real_life/football/FixtureInfoFocusScreen.h"

#include "platform/Terms.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballJson.h"

#include <QRegularExpression>

namespace tarnix {
namespace {

struct SideValue {
    QString text;
    double count = 0;
};

// Gives the text to show and the number to compare. A value that is no number, such as an empty
// one, becomes "0" with a count of 0.
SideValue ReadValue(const QString& value)
{
    bool whole = false;
    const int number = value.toInt(&whole);
    if (whole) {
        return {QString::number(number), static_cast<double>(number)};
    }
    if (value.contains('%')) {
        // The last character is taken to be the percent sign: "55%" keeps its text and counts as
        // 55.
        return {value, static_cast<double>(value.chopped(1).trimmed().toInt())};
    }
    static const QRegularExpression decimal(R"(^\s*[-+]?\d+(\.\d+)?\s*$)");
    if (decimal.match(value).hasMatch()) {
        return {value.trimmed(), value.toDouble()};
    }
    return {"0", 0};
}

/// The statistic types that the service sends, each with its term.
struct StatisticType {
    const char* type;
    const char* term;
};
constexpr std::array statisticTypes {
    StatisticType {"Shots on Goal", QT_TRANSLATE_NOOP("Term", "Shots on Goal")},
    StatisticType {"Shots off Goal", QT_TRANSLATE_NOOP("Term", "Shots off Goal")},
    StatisticType {"Total Shots", QT_TRANSLATE_NOOP("Term", "Total Shots")},
    StatisticType {"Blocked Shots", QT_TRANSLATE_NOOP("Term", "Blocked Shots")},
    StatisticType {"Shots insidebox", QT_TRANSLATE_NOOP("Term", "Shots inside the box")},
    StatisticType {"Shots outsidebox", QT_TRANSLATE_NOOP("Term", "Shots outside the box")},
    StatisticType {"Fouls", QT_TRANSLATE_NOOP("Term", "Fouls")},
    StatisticType {"Corner Kicks", QT_TRANSLATE_NOOP("Term", "Corner Kicks")},
    StatisticType {"Offsides", QT_TRANSLATE_NOOP("Term", "Offsides")},
    StatisticType {"Ball Possession", QT_TRANSLATE_NOOP("Term", "Ball Possession")},
    StatisticType {"Yellow Cards", QT_TRANSLATE_NOOP("Term", "Yellow Cards")},
    StatisticType {"Red Cards", QT_TRANSLATE_NOOP("Term", "Red Cards")},
    StatisticType {"Goalkeeper Saves", QT_TRANSLATE_NOOP("Term", "Goalkeeper Saves")},
    StatisticType {"Total passes", QT_TRANSLATE_NOOP("Term", "Total Passes")},
    StatisticType {"Passes accurate", QT_TRANSLATE_NOOP("Term", "Accurate Passes")},
    StatisticType {"expected_goals", QT_TRANSLATE_NOOP("Term", "Expected Goals")},
    StatisticType {"goals_prevented", QT_TRANSLATE_NOOP("Term", "Goals Prevented")},
};

// Makes an unlisted type presentable: "big_chances" becomes "Big chances". The test for empty text
// guards the access to the first character.
QString Tidied(QString type)
{
    type.replace('_', ' ');
    type = type.simplified();
    if (!type.isEmpty()) {
        type[0] = type[0].toUpper();
    }
    return type;
}

} // namespace

MatchStat MatchStat::SetMatchStat(const QString& statName, const QString& homeValue, const QString& awayValue)
{
    const SideValue home = ReadValue(homeValue);
    const SideValue away = ReadValue(awayValue);
    const double total = home.count + away.count;
    // Counts of 6 and 2 give 0.75. Two zeros give an even 0.5, and so do opposite values such as
    // 0.5 and -0.5, whose total would otherwise be a zero divisor. Negative counts can push the
    // quotient out of range, hence the clamp: 1.5 and -0.5 would give 1.5 and end as 1.
    return {statName, home.text, away.text, home.count, away.count,
        home.count == 0 && away.count == 0 ? 0.5 : std::clamp(total == 0 ? 0.5 : home.count / total, 0.0, 1.0)};
}

QString StatisticName(const QString& type)
{
    // This test comes before the table, so any type with a percent sign gets this one name.
    if (type.contains('%')) {
        return Term(QT_TRANSLATE_NOOP("Term", "Passes")) + " %";
    }
    const auto known
        = std::ranges::find(statisticTypes, type, [](const StatisticType& known) { return QLatin1String(known.type); });
    return known != statisticTypes.end() ? Term(known->term) : Tidied(type);
}

std::vector<MatchStat> MatchStats(const statistics::Root& body)
{
    // A missing side refers to this static empty list, which outlives the lambda. The lambda's
    // explicit return type makes it return a reference instead of a copy.
    static const std::vector<statistics::Statistic> none;
    const auto side = [&](std::size_t i) -> const std::vector<statistics::Statistic>& {
        return i < body.response.size() ? body.response[i].statistics : none;
    };
    const std::vector<statistics::Statistic>& home = side(0);
    const std::vector<statistics::Statistic>& away = side(1);
    std::vector<MatchStat> rows;
    rows.reserve(home.size());
    // The first response is the home side, and values pair by position under the home side's type.
    // If the away list is shorter, its missing values become "0"; surplus away values are not
    // shown.
    for (std::size_t i = 0; i < home.size(); ++i) {
        rows.push_back(MatchStat::SetMatchStat(
            StatisticName(home[i].type), home[i].value, i < away.size() ? away[i].value : QString()));
    }
    return rows;
}

FixtureInfoFocusScreen::FixtureInfoFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : FixtureDetailView(controller, toast, FixtureInfoController::StatisticsView, "The statistics of a match")
    , rows({
          {"name", [](const MatchStat& row) { return row.nameText; }},
          {"home", [](const MatchStat& row) { return row.homeText; }},
          {"away", [](const MatchStat& row) { return row.awayText; }},
          {"share", [](const MatchStat& row) { return row.share; }},
      })
{
}

void FixtureInfoFocusScreen::Fill(const QByteArray& body)
{
    // Reading and pairing finish before Replace is called, so an unreadable body leaves the rows
    // held as they are.
    rows.Replace(MatchStats(statistics::Read(body)));
}

void FixtureInfoFocusScreen::DestroyAllMatchStats()
{
    rows.Clear();
}

} // namespace tarnix
