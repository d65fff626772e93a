/*
 * Builds the squad builder, its saved squads and its automatic builder behind one shared screen,
 * and joins them to the rest of the application. The constructor makes the members first, then
 * opens the store, then lets the private methods lay the connections. Cards and managers reach the
 * builder from menus, search results and the player screen, while the builder's own signals ask
 * those screens to open. Its starters flow on to the game plan, whose tactics mode flows back. Two
 * menu buttons lead to the same screen, the second going straight to the list of saved squads.
 */
#include "app/wiring/SquadWiring.h"

namespace tarnix {

// Members are built in the order of the header, not of this list. The automatic builder needs the
// finished builder and player search, the view holds the addresses of builder, saver and automatic
// builder, and the button needs the screen. The drawing function reads benchDraws, so the
// generator stands before autoBuilder; a count of 5 gives a number from 0 to 4.
SquadWiring::SquadWiring(Services& services, DataWiring& data, ShellWiring& shell, PlayerScreensWiring& playerScreens,
    ListsWiring& lists, SearchWiring& search, ManagersWiring& managers, GamePlanWiring& gamePlan)
    : slotMenu(shell.Navigation(), services.haptics)
    , builder(playerScreens.Context(), slotMenu)
    , saver(builder, store, playerScreens.Context(), managers.Query(), shell.Toast())
    , playerSearch(data.Databases())
    , benchDraws(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
    , autoBuilder(builder, playerSearch, playerScreens.MaxStats(), shell.Toast(), services.loop,
          [this](int count) { return static_cast<int>(benchDraws.bounded(count)); })
    , screen(shell.Navigation().Register("squadScreen",
          View::Of("Squad/SquadScreen",
              {{"navigation", &shell.Navigation()}, {"squad", &builder}, {"saver", &saver},
                  {"autoBuilder", &autoBuilder}, {"tactics", &gamePlan.Tactics()},
                  {"opposition", &gamePlan.Opposition()}})))
    , button(shell.Menu().Add(screen,
          {.name = "squad",
              .label = [] { return tr("Squad Builder"); },
              .icon = "groups",
              .group = MenuGroup::Database,
              .rank = 3,
              .shortcut = true}))
{
    // The saver was already given this store by the initializer list, so the store is opened
    // before any connection below can bring a user to the saver.
    Attempt("Opening the saved squads", [&] { store.Open(services.folder.File(stores::squads)); });
    shell.Overlays().Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &slotMenu}}));

    // The squad builder's own entry and My Squads both open this screen.
    connect(&screen, &Screen::preparing, &saver, &SquadSaverLoader::PrepareScreen);
    connect(&builder, &SquadBuilder::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    connect(&saver, &SquadSaverLoader::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    ConnectHandOvers(shell, playerScreens, search, managers);
    // Roles, playstyles and the list's tactics are shown in the current language.
    connect(&services.terms, &Terms::languageChanged, &builder, &SquadBuilder::Retranslate);
    connect(&services.terms, &Terms::languageChanged, &saver, &SquadSaverLoader::Retranslate);
    ConnectBack(shell.Navigation());
    AddSquadsButton(shell.Menu(), lists);
    ConnectGamePlan(managers, gamePlan);
}

void SquadWiring::ConnectGamePlan(ManagersWiring& managers, GamePlanWiring& gamePlan)
{
    // Captures the game plan itself, not the parameter's name, so the lambda stays valid after
    // this method returns. It reads the starters afresh at each call.
    const auto sendSquad = [this, &gamePlan] { gamePlan.SetSquad(builder.Starters()); };
    connect(&builder, &SquadBuilder::startersChanged, &gamePlan, sendSquad);
    connect(&builder, &SquadBuilder::managerChanged, &gamePlan, sendSquad);
    // The default shape, before any change.
    sendSquad();
    connect(&builder, &SquadBuilder::ownTacticsSet, &gamePlan.Gameplan(), &GameplanManager::SetManagerTactics);
    connect(&builder, &SquadBuilder::gamePlanWanted, &gamePlan.Gameplan(), &GameplanManager::ShowGameplanScreen);

    TacticsManager& tactics = gamePlan.Tactics();
    // The new mode is read back from the tactics manager when the signal arrives, so the builder
    // takes the mode that holds at that moment.
    connect(&tactics, &TacticsManager::tacticsModeChanged, &builder,
        [this, &tactics] { builder.SetTacticsMode(tactics.TacticsMode()); });
    connect(&tactics, &TacticsManager::benchPanelWanted, &builder, &SquadBuilder::SetLandscapeSubPanelShown);
    connect(
        &managers.ManagerScreen().HistoryButton().Target(), &Screen::closed, &builder, &SquadBuilder::ShowPitchModel);
}

void SquadWiring::AddSquadsButton(MainMenu& menu, ListsWiring& lists)
{
    auto& squads = menu.Add(screen,
        {.name = "mySquads",
            .label = [] { return tr("My Squads"); },
            .icon = "folder_shared",
            .group = MenuGroup::Lists,
            .rank = 6});
    // Set after Add because the action needs the button that Add returns. It opens the screen
    // first, then lays the list of squads over it, then hides the My Team panel.
    squads.action = [this, &squads, &lists] {
        squads.CategoryButtonClicked();
        saver.ShowSquadListPanelScreen();
        lists.MyClubController().HideMyTeamPanel();
    };
}

void SquadWiring::ConnectHandOvers(
    ShellWiring& shell, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers)
{
    connect(&playerScreens.Player(), &FocusedPlayerScript::squadWanted, &builder, &SquadBuilder::AddTrainedCardToSquad);
    // A single callable, not a signal: a later assignment would replace it. It captures this
    // object, which must therefore be alive whenever the menu calls it.
    shell.PlayerMenu().addToSquad = [this](PlayerId id, PlayerSource source) { builder.AddCardToSquad(id, source); };
    connect(&builder, &SquadBuilder::playerSearchWanted, this, [&search] {
        search.Button().CategoryButtonClicked();
        search.Results().SetSquadBuilderMode(true);
    });
    connect(&search.Results(), &PlayerResults::squadPlayerWanted, &builder,
        [this](PlayerId id, PlayerSource source) { builder.AddCardToSquad(id, source); });

    shell.ManagerMenu().addToSquad
        = [this, &managers](int id) { builder.SquadBuilderSearchManagerId(managers.Query(), id, false); };
    connect(&builder, &SquadBuilder::managerSearchWanted, &managers.SearchButton(),
        &CatergoryButtonScript::CategoryButtonClicked);
    connect(&builder, &SquadBuilder::managerWanted, &shell.Controller(),
        [&shell](int id) { shell.Controller().OpenManager(id); });

    connect(&builder, &SquadBuilder::playerStatsWanted, this,
        [&shell, &playerScreens](const PlayerRequest& request, int level) {
            // The player is opened before the level is set, because the level goes to the card
            // that the player screen holds at that moment.
            shell.Controller().OpenPlayer(request);
            playerScreens.Player().Card()->SetLevel(level);
        });
    // The card is dereferenced here, so it must exist by the time of the wiring. Each change of
    // its figures is offered to the builder, however the player was opened; the builder is told
    // below when that screen closes.
    PlayerPotentials& card = *playerScreens.Player().Card();
    connect(&card, &PlayerPotentials::figuresChanged, &builder,
        [this, &card] { builder.WriteBack(card.Training(), card.Figures()); });
    connect(&playerScreens.PlayerScreen().HistoryButton().Target(), &Screen::closed, &builder,
        &SquadBuilder::StopViewingSquadPlayerStats);
}

void SquadWiring::ConnectBack(UXManager& navigation)
{
    // Each handler returns whether it used the press. In the second, a true result from the saver
    // ends the expression, so the automatic builder's panel stays open until a later press.
    navigation.AddBackHandler(BackRank::SquadPlayerSelection, screen, [this] { return builder.Back(); });
    // The list of saved squads lies over the automatic builder's panel.
    navigation.AddBackHandler(
        BackRank::SquadBuilder, screen, [this] { return saver.Back() || autoBuilder.CloseAutoSquadBuilderPanel(); });
}

} // namespace tarnix
