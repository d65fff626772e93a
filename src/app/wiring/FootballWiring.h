#pragma once

#include "app/wiring/TeamsWiring.h"
#include "teams_real_life/football/FixtureFocusScreen.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/RLFixtureRequests.h"
#include "teams_real_life/football/RLPlayerFocusScreen.h"
#include "teams_real_life/football/RLPlayerRequests.h"
#include "teams_real_life/football/RLStandings.h"
#include "teams_real_life/football/StandingsFocusScreen.h"

namespace tarnix {

/// Real-life football: a club's or a league's fixtures, a match in detail, league tables and a player's season.
class FootballWiring : public QObject {
    Q_OBJECT

public:
    FootballWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
        PlayerScreensWiring& playerScreens, TeamsWiring& clubs);

    /// The team menu's "Fixtures": the club's matches, marked for that club. By the football service's id.
    void ShowFixtures(int apiTeamId);
    /// The team menu's "League Standings", with the club's row highlighted.
    void ShowStandings(int leagueId, int apiTeamId);

    [[nodiscard]] const SimpleTeamQuery& Teams() const { return teams; }
    [[nodiscard]] FootballClient& Client() { return client; }
    [[nodiscard]] FixtureInfoController& Detail() { return detail; }
    [[nodiscard]] FixtureFocusScreen& Fixtures() { return fixtures; }
    [[nodiscard]] StandingsFocusScreen& Standings() { return standings; }
    [[nodiscard]] RLPlayerFocusScreen& Season() { return season; }
    [[nodiscard]] RLPlayerRequests& SeasonRequests() { return seasonRequests; }

private:
    CatergoryButtonScript& AddScreen(ShellWiring& shell, const QString& name, const View& view);
    void ConnectSeason(ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens);
    /// A club's screen leads to its fixtures and its league's table, and a row of the table to its club.
    void ConnectClubs(TeamsWiring& clubs);

    const SimpleTeamQuery teams;
    FootballClient client;
    LoadingIndicator fixturesLoading;
    /// Lit on the club's screen while its fixtures or its league's table are asked for.
    LoadingIndicator teamLoading;
    Guarded<FixtureInfoController> detail;
    Guarded<FixtureFocusScreen> fixtures;
    Guarded<RLFixtureRequests> fixtureRequests;
    Guarded<StandingsFocusScreen> standings;
    Guarded<RLStandings> standingsRequests;
    Guarded<RLPlayerFocusScreen> season;
    Guarded<RLPlayerRequests> seasonRequests;
    FootballApiManager api;
};

} // namespace tarnix
