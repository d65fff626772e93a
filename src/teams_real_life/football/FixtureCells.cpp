/*
 * Turns the matches of a fixtures body into grid cells and lays such cells out in full rows.
 * FixtureCells makes one cell for each match, with its local time from ParseDate and its marker
 * from SetWLDT, and sorts them by kick-off; ConvertCategoriesToListOfItemModels puts header and
 * filler cells around them. IsInProgress and IsFinished compare the service's English text
 * exactly, so they need the status as it came, not the result of StatusText.
 */
#include "teams_real_life/football/FixtureCells.h"

#include "platform/Terms.h"

#include <QLocale>

namespace tarnix {
namespace {

const QColor black(0, 0, 0);
const QColor won(0, 255, 0);
const QColor lost(255, 0, 0);
const QColor drawn = QColor::fromRgbF(0.5, 0.5, 0.5);

} // namespace

bool IsInProgress(const QString& status)
{
    static const QStringList inProgress = {"First Half", "Kick Off", "Halftime", "Second Half", "2nd Half Started",
        "Extra Time", "Penalty In Progress", "Break Time"};
    return inProgress.contains(status);
}

// QT_TRANSLATE_NOOP only marks each literal for the translation tools; the lookup in the current
// language happens in Term, on each call.
QString StatusText(const QString& status)
{
    // The service's long statuses. Its texts are the terms' keys, so the cells are still told apart by what it sent.
    static constexpr std::array statuses {
        QT_TRANSLATE_NOOP("Term", "Time To Be Defined"),
        QT_TRANSLATE_NOOP("Term", "Not Started"),
        QT_TRANSLATE_NOOP("Term", "First Half"),
        QT_TRANSLATE_NOOP("Term", "Kick Off"),
        QT_TRANSLATE_NOOP("Term", "Halftime"),
        QT_TRANSLATE_NOOP("Term", "Second Half"),
        QT_TRANSLATE_NOOP("Term", "2nd Half Started"),
        QT_TRANSLATE_NOOP("Term", "Extra Time"),
        QT_TRANSLATE_NOOP("Term", "Break Time"),
        QT_TRANSLATE_NOOP("Term", "Penalty In Progress"),
        QT_TRANSLATE_NOOP("Term", "Match Suspended"),
        QT_TRANSLATE_NOOP("Term", "Match Interrupted"),
        QT_TRANSLATE_NOOP("Term", "Match Finished"),
        QT_TRANSLATE_NOOP("Term", "Match Finished After Extra Time"),
        QT_TRANSLATE_NOOP("Term", "Match Finished After Penalty"),
        QT_TRANSLATE_NOOP("Term", "Match Postponed"),
        QT_TRANSLATE_NOOP("Term", "Match Cancelled"),
        QT_TRANSLATE_NOOP("Term", "Match Abandoned"),
        QT_TRANSLATE_NOOP("Term", "Technical Loss"),
        QT_TRANSLATE_NOOP("Term", "WalkOver"),
        QT_TRANSLATE_NOOP("Term", "In Progress"),
    };
    const auto known = std::ranges::find(statuses, status, [](const char* key) { return QLatin1String(key); });
    return known != statuses.end() ? Term(*known) : status;
}

// A suspended or abandoned match counts as finished here. "Match Postponed" is in neither this
// list nor that of IsInProgress.
bool IsFinished(const QString& status)
{
    static const QStringList finished = {"Match Finished", "Match Finished After Extra Time",
        "Match Finished After Penalty", "Match Suspended", "Match Abandoned"};
    return finished.contains(status);
}

FixtureMarker SetWLDT(const QString& status, int homeTeamID, int awayTeamID, std::optional<int> goalsHome,
    std::optional<int> goalsAway, int teamViewed)
{
    const bool home = homeTeamID == teamViewed;
    // The goals are tested as optionals because a missing score must not pass for 0 - 0, which
    // would give a "D".
    if (status == "Not Started" || !goalsHome || !goalsAway || (!home && awayTeamID != teamViewed)) {
        return {{}, black};
    }
    // The score is turned to the viewed team's side: at 2 - 1 with the away team viewed, own is 1
    // and other is 2, which gives "L".
    const int own = home ? *goalsHome : *goalsAway;
    const int other = home ? *goalsAway : *goalsHome;
    if (own > other) {
        return {"W", won};
    }
    return own < other ? FixtureMarker {"L", lost} : FixtureMarker {"D", drawn};
}

KickOff ParseDate(const QString& iso, const QTimeZone& zone)
{
    const QDateTime instant = QDateTime::fromString(iso, Qt::ISODate);
    if (!instant.isValid()) {
        return {};
    }
    // The fixed locale keeps AM and PM the same whatever the system language. For example,
    // "2024-05-01T19:00:00+00:00" reads "5/1/2024 9:00:00 PM" in a zone two hours ahead of UTC.
    static const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
    return {instant, unitedStates.toString(instant.toTimeZone(zone), "M/d/yyyy h:mm:ss AP")};
}

std::vector<CellModel2> FixtureCells(const fixtures::Root& body, int teamViewed, const QTimeZone& zone)
{
    std::vector<CellModel2> cells;
    cells.reserve(body.response.size());
    for (const fixtures::Response& match : body.response) {
        const KickOff kickOff = ParseDate(match.fixture.date, zone);
        FixtureMarker marker = SetWLDT(match.fixture.status.long_, match.teams.home.id, match.teams.away.id,
            match.goals.home, match.goals.away, teamViewed);
        cells.push_back({
            .id = match.fixture.id,
            .status = match.fixture.status.long_,
            .homeTeam = match.teams.home.name,
            .awayTeam = match.teams.away.name,
            .homeTeamID = match.teams.home.id,
            .awayTeamID = match.teams.away.id,
            .leagueName = match.league.name,
            .date = kickOff.text,
            .goalsHome = match.goals.home.value_or(0),
            .goalsAway = match.goals.away.value_or(0),
            .wldColor = marker.wldColor,
            .wld = std::move(marker.wld),
            .kickOff = kickOff.instant,
        });
    }
    // A date that cannot be read sorts first, so that it is seen.
    std::ranges::stable_sort(cells, [](const CellModel2& a, const CellModel2& b) {
        // Valid kick-offs compare as instants, so differing offsets do not disturb the order.
        // Matches that start together keep the order of the body, as the sort is stable.
        return a.kickOff.isValid() != b.kickOff.isValid() ? !a.kickOff.isValid() : a.kickOff < b.kickOff;
    });
    return cells;
}

// The header and filler cells point into `categories`, so that vector must outlive the list and
// must not reallocate. Match cells are copied with the parentCategory they already have, which
// FixtureCells leaves null.
std::vector<CellModel2> ConvertCategoriesToListOfItemModels(int n, const std::vector<CategoryModel2>& categories)
{
    std::vector<CellModel2> list;
    for (const CategoryModel2& category : categories) {
        for (int i = 0; i < n; ++i) {
            list.push_back({.parentCategory = &category, .type = CellType::IN_ROW_SEPARATING_CATEGORIES});
        }
        list.insert(list.end(), category.items.begin(), category.items.end());
        // With n = 3 and 4 matches, 3 header cells and 4 matches make 7, so 2 fillers bring the
        // list to 9 and the next category begins on a new row. The test of n comes first to avoid
        // a remainder by zero.
        while (n > 0 && std::ssize(list) % n != 0) {
            list.push_back({.parentCategory = &category, .type = CellType::FOR_ROW_COMPLETION});
        }
    }
    return list;
}

} // namespace tarnix
