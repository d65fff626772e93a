/*
 * Turns a standings body into flat rows, a header before each group's teams, and keeps them for
 * the view with the league's id and title. ShowStandingsFocusScreen parses first and changes state
 * only afterwards; its result tells the caller whether to show the failed state instead. Taps lead
 * on from the stored rows and league id: to the fixtures request or, through a signal, to a club.
 */
#include "teams_real_life/football/StandingsFocusScreen.h"

#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"
#include "teams_real_life/football/RLFixtureRequests.h"
#include "teams_real_life/football/internal/FootballLog.h"

namespace tarnix {

std::vector<LeagueStandingsObject> StandingRows(const standings::Rootobject& body, int teamID)
{
    std::vector<LeagueStandingsObject> rows;
    if (body.response.empty()) {
        return rows;
    }
    for (const std::vector<standings::Standing>& group : body.response.front().league.standings) {
        if (group.empty()) {
            continue;
        }
        LeagueStandingsObject header {.header = true};
        header.cells[1] = group.front().group;
        rows.push_back(std::move(header));
        // Restarts in each group, so a second group of four is numbered 1 to 4 again and its first
        // row is odd.
        int p = 1;
        for (const standings::Standing& s : group) {
            const auto n = [](int value) { return QString::number(value); };
            // With a teamID of 40, team 40's row is highlighted and the others are plain; with 0,
            // no row is either.
            rows.push_back({
                .cells = {n(p), s.team.name, n(s.all.played), n(s.all.win), n(s.all.draw), n(s.all.lose),
                    n(s.all.goals.for_), n(s.all.goals.against), n(s.goalsDiff), n(s.points)},
                .teamID = s.team.id,
                .odd = p % 2 == 1,
                .highlighted = teamID > 0 && s.team.id == teamID,
                .plain = teamID != 0 && s.team.id != teamID,
            });
            ++p;
        }
    }
    return rows;
}

StandingsFocusScreen::StandingsFocusScreen(NotificationController& toast, RLFixtureRequests& fixtures)
    : toast(toast)
    , fixtures(fixtures)
    , rows([] {
        using Row = LeagueStandingsObject;
        std::vector<RecordField<Row>> fields {
            {"header", [](const Row& row) { return row.header; }},
            {"odd", [](const Row& row) { return row.odd; }},
            {"highlighted", [](const Row& row) { return row.highlighted; }},
            {"plain", [](const Row& row) { return row.plain; }},
        };
        // These names must stay in the order in which StandingRows fills the cells, as the index
        // alone ties a name to its cell.
        static constexpr std::array cells {"position", "team", "played", "won", "drawn", "lost", "goalsFor",
            "goalsAgainst", "goalDifference", "points"};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The index is captured by value because the getter is called long after this loop has
            // ended.
            fields.push_back({cells[i], [i](const Row& row) { return row.cells[i]; }});
        }
        return fields;
    }())
{
}

bool StandingsFocusScreen::ShowStandingsFocusScreen(const QByteArray& body, int league, int teamID)
{
    standings::Rootobject table;
    try {
        table = standings::Read(body);
    } catch (const FootballBodyError& error) {
        // Nothing has been changed yet, so the earlier table and its league id stay together.
        ReportUnreadableBody(toast, "A league table", error);
        return false;
    }
    leagueID = league;
    rows.Replace(StandingRows(table, teamID));
    if (table.response.empty()) {
        toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Not Found!")));
        // An empty answer still counts as handled; false would make the caller open the failed
        // state with a retry.
        return true;
    }
    titleText = table.response.front().league.name;
    failure.Clear();
    emit screenWanted();
    emit rowsChanged();
    return true;
}

void StandingsFocusScreen::ShowFailure(std::function<void()> retry)
{
    failure.Fail(std::move(retry));
    emit screenWanted();
}

void StandingsFocusScreen::ShowLeagueFixtures()
{
    fixtures.LeagueRequestPreviousAndNextFixturesByDate(leagueID);
}

void StandingsFocusScreen::SearchTeamButton(int row)
{
    const std::vector<LeagueStandingsObject>& shown = rows.Rows();
    // Headers are rows too, so a tapped index can land on one; it has no club to open.
    if (row < 0 || row >= std::ssize(shown) || shown[row].header) {
        return;
    }
    if (shown[row].teamID <= 0) {
        qCInfo(footballLog) << "TEAM NOT FOUND";
        return;
    }
    emit teamInfoWanted(shown[row].teamID);
}

} // namespace tarnix
