#include "teams_real_life/football/StandingsFocusScreen.h"

#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"
#include "teams_real_life/football/FootballLog.h"
#include "teams_real_life/football/RLFixtureRequests.h"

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
        int p = 1;
        for (const standings::Standing& s : group) {
            const auto n = [](int value) { return QString::number(value); };
            rows.push_back({
                .cells = {n(p), s.team.name, n(s.all.played), n(s.all.win), n(s.all.draw), n(s.all.lose),
                    n(s.all.goals.for_), n(s.all.goals.against), n(s.goalsDiff), n(s.points)},
                .teamID = s.team.id,
                .odd = p % 2 == 1,
                .highlighted = teamID > 0 && s.team.id == teamID,
            });
            ++p;
        }
    }
    return rows;
}

StandingsFocusScreen::StandingsFocusScreen(NotificationController& toast, RLFixtureRequests& fixtures)
    : toast(toast)
    , fixtures(fixtures)
{
}

bool StandingsFocusScreen::ShowStandingsFocusScreen(const QByteArray& body, int league, int teamID)
{
    standings::Rootobject table;
    try {
        table = standings::Read(body);
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "A league table", error);
        return false;
    }
    leagueID = league;
    rows = StandingRows(table, teamID);
    if (table.response.empty()) {
        emit rowsChanged();
        toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Not Found!")));
        return true;
    }
    titleText = table.response.front().league.name;
    emit screenWanted();
    emit rowsChanged();
    return true;
}

void StandingsFocusScreen::ShowLeagueFixtures()
{
    fixtures.LeagueRequestPreviousAndNextFixturesByDate(leagueID);
}

void StandingsFocusScreen::SearchTeamButton(int row)
{
    if (row < 0 || row >= std::ssize(rows) || rows[row].header) {
        return;
    }
    if (rows[row].teamID <= 0) {
        qCInfo(footballLog) << "TEAM NOT FOUND";
        return;
    }
    emit teamInfoWanted(rows[row].teamID);
}

QVariantList StandingsFocusScreen::Rows() const
{
    QVariantList list;
    for (const LeagueStandingsObject& row : rows) {
        QStringList cells(row.cells.begin(), row.cells.end());
        list.append(QVariantMap {
            {"header", row.header}, {"cells", cells}, {"odd", row.odd}, {"highlighted", row.highlighted}});
    }
    return list;
}

} // namespace tarnix
