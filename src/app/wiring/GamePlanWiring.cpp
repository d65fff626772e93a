#include "app/wiring/GamePlanWiring.h"

namespace tarnix {

GamePlanWiring::GamePlanWiring(
    Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, ManagersWiring& managers)
    : gameplan(services.loop)
    , oppositionQuery(managers.query, settings.localization)
    , opposition(services.loop, oppositionQuery, gameplan, services.pictures, data.urls, shell.controller)
    , tactics(services.loop, [this] { return opposition.Id() != 0; })
    , screen(shell.navigation.Register("gamePlan",
          View::Of("GamePlan/GamePlanScreen",
              {{"navigation", &shell.navigation}, {"gameplan", &gameplan}, {"opposition", &opposition}})))
    , button(shell.menu.Add(screen,
          {.name = "gamePlan",
              .label = [] { return tr("Game Plan"); },
              .icon = "sports_soccer",
              .group = MenuGroup::Database,
              .rank = 7}))
{
    connect(&opposition, &OppositionManager::chosen, &tactics, &TacticsManager::OppositionFormation1);
    gameplan.SetCategoryButton(button);
    connect(&shell.menu, &MainMenu::categoryEntered, &gameplan, &GameplanManager::HideGameplanScreen);
    connect(&shell.menu, &MainMenu::categoryPreparing, &gameplan, &GameplanManager::GamePlanStartup);
    connect(&shell.navigation, &UXManager::screensDisabled, &gameplan, &GameplanManager::HideGameplanScreen);
    connect(&shell.home, &TitleScreen::returnedHome, &gameplan, &GameplanManager::HideGameplanScreen);

    connect(
        &opposition, &OppositionManager::managerDatabaseWanted, &managers.searchButton, &CatergoryButtonScript::Click);
    shell.managerMenu.makeOpposition
        = [this, &shell](int id) { opposition.SelectManager(id, shell.managerMenu.myTeam.Holds(id)); };
}

void GamePlanWiring::SetSquad(const SquadStarters& squad)
{
    gameplan.SetSquad(squad);
    tactics.SetSquad(squad);
}

} // namespace tarnix
