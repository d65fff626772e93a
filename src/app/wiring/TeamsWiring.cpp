/*
 * Builds the team screen with its menu and the globe of leagues, both reading the player database,
 * and leads requests for a club to one method of the team object. Players, managers, the globe and
 * search suggestions all call ShowTeamInfo with a club. The team object then asks for its screen
 * by a signal, and sends presses on players and managers on to the shared controller.
 */
#include "app/wiring/TeamsWiring.h"

#include "teams_real_life/TeamSuggestions.h"

namespace tarnix {

TeamsWiring::TeamsWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers)
    : query {data.Databases().player}
    , teamMenu(shell.Navigation(), services.haptics)
    , team(query, playerScreens.Context(), shell.Toast(), teamMenu, services.terms)
    , teamScreen(shell.Navigation(), shell.Menu(),
          shell.Navigation().Register("teamScreen",
              View::Of("TeamsRealLife/TeamScreen",
                  {{"navigation", &shell.Navigation()}, {"team", &team}, {"teamMenu", &teamMenu}})),
          DetailScreen::Banner::Kept)
    , leagueQuery {data.Databases().player}
    , globe(services.loop, leagueQuery, data.Urls(), &WorldMap::FromResource, OfferedLeagues())
    , globeScreen(shell.Navigation().Register("globeScreen",
          View::Of("TeamsRealLife/GlobeScreen", {{"navigation", &shell.Navigation()}, {"globe", &globe}})))
    , globeButton(shell.Menu().Add(globeScreen,
          {.name = "leagues",
              .label = [] { return tr("Leagues"); },
              .icon = "public",
              .group = MenuGroup::Database,
              .rank = 7}))
{
    ConnectTeamScreen(shell);
    ConnectGlobe();
    connect(&playerScreens.Player(), &FocusedPlayerScript::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
    connect(&managers.Manager(), &FocusedManagerScript::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
    // Fills the Teams entry of the search's sources. The callback captures this object, so a
    // chosen suggestion takes the same path as the signals above.
    search.AutoComplete().sources[AutoCompleteManager::Teams]
        = TeamSuggestions(query, settings.Localization(), [this](int id) { team.ShowTeamInfo(id); });
    connect(&update.Live(), &LiveUpdate::controlFileRead, &teamMenu,
        [this](const ControlFile& file) { teamMenu.FollowKits(file.kits); });
}

void TeamsWiring::ConnectGlobe()
{
    // Both handlers ask the screen for its present state, so the globe follows what holds when the
    // signal is handled.
    connect(&globeScreen, &Screen::shownChanged, &globe, [this] { globe.FollowShown(globeScreen.IsShown()); });
    connect(&globeScreen, &Screen::keptChanged, &globe, [this] { globe.FollowKept(globeScreen.IsKept()); });
    connect(&globe, &GlobeLeaguesScreen::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
}

void TeamsWiring::ConnectTeamScreen(ShellWiring& shell)
{
    shell.Connect(teamScreen);
    // The team object knows nothing of the screen that shows it; without this link ShowTeamInfo
    // would have no way to bring it up from here.
    connect(&team, &TeamFocusedScreen::screenWanted, &teamScreen, [this] { teamScreen.ShowFocusedScreen(); });
    shell.Overlays().Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &teamMenu}}));
    // A menu left open belongs to the club shown before, so it is hidden as the screen opens.
    connect(&teamScreen, &DetailScreen::opening, &teamMenu, &ContextMenu::Hide);
    connect(&team, &TeamFocusedScreen::playerWanted, &shell.Controller(), &Controller::OpenPlayer);
    connect(&team, &TeamFocusedScreen::menuWanted, &shell.PlayerMenu(),
        [&shell](PlayerId id) { shell.PlayerMenu().ShowContextMenu(id); });
    connect(&team, &TeamFocusedScreen::managerWanted, &shell.Controller(),
        [&shell](int id) { shell.Controller().OpenManager(id); });
}

} // namespace tarnix
