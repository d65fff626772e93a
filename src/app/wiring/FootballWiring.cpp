/*
 * Builds the real-life football objects, gives four of them screens in the shell and joins them by
 * signals. Requests made through the shared client end up in the fixtures, detail, standings and
 * season objects, whose screenWanted signals press the matching menu button. A team screen leads
 * in through ShowFixtures and ShowStandings, and a table row leads back to that screen. One
 * loading indicator is shared by the fixture and standings requests, so the team screen follows
 * both.
 */
#include "app/wiring/FootballWiring.h"

namespace tarnix {
FootballWiring::FootballWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
    PlayerScreensWiring& playerScreens, TeamsWiring& clubs)
    : teams {data.Databases().player}
    , client(services.web, services.endpoints, shell.Toast(),
          FootballSettings::Read(services.configuration, QDate::currentDate()))
    , detail(services.loop, client, shell.Toast(), fixturesLoading)
    , fixtures(detail, shell.Toast(), fixturesLoading, QTimeZone::systemTimeZone())
    , fixtureRequests(services.loop, client, fixtures, teamLoading)
    , standings(shell.Toast(), fixtureRequests)
    , standingsRequests(services.loop, client, shell.Toast(), standings, teamLoading)
    , season(shell.Toast(), SeasonColors::OfTheme())
    , seasonRequests(services.loop, client, teams, season)
{
    // The button is kept only as a connection target: the screen opens when the fixtures object
    // asks for it.
    auto& fixturesButton = AddScreen(shell, "fixtures",
        View::Of("TeamsRealLife/FixturesScreen",
            {{"navigation", &shell.Navigation()}, {"fixtures", &fixtures}, {"requests", &fixtureRequests}}));
    connect(
        &fixtures, &FixtureFocusScreen::screenWanted, &fixturesButton, &CatergoryButtonScript::CategoryButtonClicked);

    auto& detailButton = AddScreen(shell, "fixtureDetail",
        View::Of("TeamsRealLife/FixtureDetailScreen", {{"navigation", &shell.Navigation()}, {"detail", &detail}}));
    // Another tab of the detail shown stays the same screen.
    connect(&detail, &FixtureInfoController::screenWanted, &detailButton, &CatergoryButtonScript::PressUnlessCurrent);

    // The table's screen is given the fixture requests, not the standings requests, as the
    // standings object itself was in the initialiser list.
    auto& standingsButton = AddScreen(shell, "standings",
        View::Of("TeamsRealLife/StandingsScreen",
            {{"navigation", &shell.Navigation()}, {"standings", &standings}, {"requests", &fixtureRequests}}));
    connect(&standings, &StandingsFocusScreen::screenWanted, &standingsButton,
        &CatergoryButtonScript::CategoryButtonClicked);

    ConnectSeason(shell, update, playerScreens);
    ConnectClubs(clubs);
}

void FootballWiring::ConnectClubs(TeamsWiring& clubs)
{
    // The menu's signals go through this object, because showing fixtures takes two steps on two
    // different members.
    connect(&clubs.TeamMenu(), &TeamInfoContextMenu::fixturesWanted, this, &FootballWiring::ShowFixtures);
    connect(&clubs.TeamMenu(), &TeamInfoContextMenu::standingsWanted, this, &FootballWiring::ShowStandings);
    connect(&clubs.Team(), &TeamFocusedScreen::teamShown, &fixtures, &FixtureFocusScreen::SetTeamViewed);
    // The slot ignores the signal's arguments and reads the indicator's current state. Either
    // request object can light it, and the team screen need not know which one did.
    connect(&teamLoading, &LoadingIndicator::shownChanged, &clubs.Team(),
        [this, &team = clubs.Team()] { team.SetLoading(teamLoading.IsShown()); });
    connect(&standings, &StandingsFocusScreen::teamInfoWanted, &clubs.Team(), &TeamFocusedScreen::ShowTeamFromAPI);
}

CatergoryButtonScript& FootballWiring::AddScreen(ShellWiring& shell, const QString& name, const View& view)
{
    // Registering comes first because the menu entry needs the resulting screen as its target. The
    // same name serves both, and no label, icon or group is set.
    return shell.Menu().Add(shell.Navigation().Register(name, view), {.name = name});
}

void FootballWiring::ConnectSeason(ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens)
{
    auto& seasonButton = AddScreen(shell, "seasonStats",
        View::Of("TeamsRealLife/SeasonStatsScreen", {{"navigation", &shell.Navigation()}, {"season", &season}}));
    connect(&season, &RLPlayerFocusScreen::screenWanted, &seasonButton, &CatergoryButtonScript::CategoryButtonClicked);
    // The spinner is an overlay rather than part of the season screen, so it follows the request's
    // loading state whichever screen is open.
    shell.Overlays().Add(Popups, View::Of("TeamsRealLife/SeasonSpinner", {{"loading", seasonRequests.Loading()}}));

    FocusedPlayerScript& player = playerScreens.Player();
    // Search parameters are pushed on every change, apart from the signal that asks for the
    // statistics.
    connect(&player, &FocusedPlayerScript::seasonSearchChanged, &seasonRequests, &RLPlayerRequests::SetSearchParams);
    connect(&player, &FocusedPlayerScript::seasonStatsWanted, &seasonRequests, &RLPlayerRequests::GetPlayerStats);
    // Going back cancels a season request still under way.
    connect(&shell.Navigation(), &UXManager::backPressed, &seasonRequests, &RLPlayerRequests::StopGetPlayerSeasonStats);

    // The control file decides whether the football service is on. The player screen hears of it
    // only through enabledChanged, connected below.
    connect(&update.Live(), &LiveUpdate::controlFileRead, &api,
        [this](const ControlFile& file) { api.Follow(file.footballApi); });
    connect(&api, &FootballApiManager::enabledChanged, &player, &FocusedPlayerScript::SetSeasonStatsOffered);
}

void FootballWiring::ShowFixtures(int apiTeamId)
{
    // The viewed team is set before the request, so that fixtures arriving later are marked for
    // the right club.
    fixtures.SetTeamViewed(apiTeamId);
    fixtureRequests.TeamRequestPreviousAndNextFixturesByDate(apiTeamId);
}

void FootballWiring::ShowStandings(int leagueId, int apiTeamId)
{
    // The team id goes along with the league id so that the club's own row can be highlighted.
    standingsRequests.RequestStandings(leagueId, apiTeamId);
}

} // namespace tarnix
