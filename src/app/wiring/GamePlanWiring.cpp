/*
 * Joins the game plan, its opponent and the tactics view to the menu, the navigation and the
 * manager menu. An opponent picked from the manager menu goes to the opposition object, whose
 * chosen signal updates the tactics. Presses in the menu prepare or hide the game plan, and the
 * squad's starters are handed to both views.
 */
#include "app/wiring/GamePlanWiring.h"

namespace tarnix {

// The tactics object gets a function instead of a value, so it sees the opponent as it stands at
// each call; an id of 0 means that none is chosen.
GamePlanWiring::GamePlanWiring(
    Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, ManagersWiring& managers)
    : gameplan(services.loop)
    , oppositionQuery(managers.Query(), settings.Localization())
    , opposition(services.loop, oppositionQuery, gameplan, services.pictures, data.Urls(), shell.Controller())
    , tactics(services.loop, [this] { return opposition.Id() != 0; })
    , screen(shell.Navigation().Register("gamePlan",
          View::Of("GamePlan/GamePlanScreen",
              {{"navigation", &shell.Navigation()}, {"gameplan", &gameplan}, {"opposition", &opposition}})))
    , button(shell.Menu().Add(screen,
          {.name = "gamePlan",
              .label = [] { return tr("Game Plan"); },
              .icon = "sports_soccer",
              .group = MenuGroup::Database,
              .rank = 7}))
{
    connect(&opposition, &OppositionManager::chosen, &tactics, &TacticsManager::OppositionFormation1);
    gameplan.SetCategoryButton(button);
    connect(&shell.Menu(), &MainMenu::categoryEntered, &gameplan, &GameplanManager::HideGameplanScreen);
    connect(&shell.Menu(), &MainMenu::categoryPreparing, &gameplan, &GameplanManager::GamePlanStartup);
    // Disabling the screens or returning home changes no category by itself here, so both hide the
    // game plan through their own signals.
    connect(&shell.Navigation(), &UXManager::screensDisabled, &gameplan, &GameplanManager::HideGameplanScreen);
    connect(&shell.Home(), &TitleScreen::returnedHome, &gameplan, &GameplanManager::HideGameplanScreen);

    connect(&opposition, &OppositionManager::managerDatabaseWanted, &managers.SearchButton(),
        &CatergoryButtonScript::Click);
    // Whether the manager is in My Team is looked up at the moment of choosing, so later edits to
    // that list are respected.
    shell.ManagerMenu().makeOpposition
        = [this, &shell](int id) { opposition.SelectManager(id, shell.ManagerMenu().myTeam.Holds(id)); };
}

void GamePlanWiring::SetSquad(const SquadStarters& squad)
{
    gameplan.SetSquad(squad);
    tactics.SetSquad(squad);
}

} // namespace tarnix
