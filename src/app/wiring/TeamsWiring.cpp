#include "app/wiring/TeamsWiring.h"

#include "teams_real_life/TeamSuggestions.h"

namespace tarnix {

TeamsWiring::TeamsWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers)
    : query {data.databases.player}
    , teamMenu(shell.navigation, services.haptics)
    , team(query, playerScreens.context, shell.toast, teamMenu, services.terms)
    , teamScreen(shell.navigation, shell.menu,
          shell.navigation.Register("teamScreen",
              View::Of("TeamsRealLife/TeamScreen",
                  {{"navigation", &shell.navigation}, {"team", &team}, {"teamMenu", &teamMenu}})),
          DetailScreen::Banner::Kept)
    , leagueQuery {data.databases.player}
    , globe(services.loop, leagueQuery, data.urls, std::make_shared<const WorldMap>(WorldMap::FromResource()),
          OfferedLeagues())
    , globeScreen(shell.navigation.Register(
          "globeScreen", View::Of("TeamsRealLife/GlobeScreen", {{"navigation", &shell.navigation}, {"globe", &globe}})))
    , globeButton(shell.menu.Add(globeScreen,
          {.name = "leagues",
              .label = [] { return tr("Leagues"); },
              .icon = "public",
              .group = MenuGroup::Database,
              .rank = 7}))
{
    ConnectTeamScreen(shell);
    ConnectGlobe();
    connect(&playerScreens.player, &FocusedPlayerScript::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
    connect(&managers.manager, &FocusedManagerScript::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
    search.autoComplete.sources[AutoCompleteManager::Teams]
        = TeamSuggestions(query, settings.localization, [this](int id) { team.ShowTeamInfo(id); });
    connect(&update.live, &LiveUpdate::controlFileRead, &teamMenu,
        [this](const ControlFile& file) { teamMenu.FollowKits(file.kits); });
}

void TeamsWiring::ConnectGlobe()
{
    connect(&globeScreen, &Screen::shownChanged, &globe, [this] { globe.FollowShown(globeScreen.IsShown()); });
    connect(&globeScreen, &Screen::keptChanged, &globe, [this] { globe.FollowKept(globeScreen.IsKept()); });
    connect(&globe, &GlobeLeaguesScreen::teamWanted, &team, &TeamFocusedScreen::ShowTeamInfo);
}

void TeamsWiring::ConnectTeamScreen(ShellWiring& shell)
{
    shell.Connect(teamScreen);
    connect(&team, &TeamFocusedScreen::screenWanted, &teamScreen, [this] { teamScreen.ShowFocusedScreen(); });
    shell.overlays.Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &teamMenu}}));
    connect(&teamScreen, &DetailScreen::opening, &teamMenu, &ContextMenu::Hide);
    connect(&team, &TeamFocusedScreen::playerWanted, &shell.controller, &Controller::OpenPlayer);
    connect(&team, &TeamFocusedScreen::menuWanted, &shell.playerMenu,
        [&shell](PlayerId id) { shell.playerMenu.ShowContextMenu(id); });
    connect(&team, &TeamFocusedScreen::managerWanted, &shell.controller,
        [&shell](int id) { shell.controller.OpenManager(id); });
}

} // namespace tarnix
