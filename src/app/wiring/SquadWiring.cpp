#include "app/wiring/SquadWiring.h"

namespace tarnix {

SquadWiring::SquadWiring(Services& services, DataWiring& data, ShellWiring& shell, PlayerScreensWiring& playerScreens,
    ListsWiring& lists, SearchWiring& search, ManagersWiring& managers, GamePlanWiring& gamePlan)
    : slotMenu(shell.navigation, services.haptics)
    , builder(playerScreens.context, slotMenu)
    , saver(builder, store, playerScreens.context, shell.toast)
    , playerSearch(data.databases)
    , benchDraws(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
    , autoBuilder(builder, playerSearch, playerScreens.maxStats, shell.toast, services.loop,
          [this](int count) { return static_cast<int>(benchDraws.bounded(count)); })
    , screen(shell.navigation.Register("squadScreen",
          View::Of("Squad/SquadScreen",
              {{"navigation", &shell.navigation}, {"squad", &builder}, {"saver", &saver}, {"autoBuilder", &autoBuilder},
                  {"tactics", &gamePlan.tactics}, {"opposition", &gamePlan.opposition}})))
    , button(shell.menu.Add(screen,
          {.name = "squad",
              .label = [] { return tr("Squad Builder"); },
              .icon = "groups",
              .group = MenuGroup::Database,
              .rank = 3,
              .shortcut = true}))
{
    Attempt("Opening the saved squads", [&] { store.Open(services.folder.File(stores::squads)); });
    shell.overlays.Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &slotMenu}}));

    // The squad builder's own entry and My Squads both open this screen.
    connect(&screen, &Screen::preparing, &saver, &SquadSaverLoader::PrepareScreen);
    connect(&builder, &SquadBuilder::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    connect(&saver, &SquadSaverLoader::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    ConnectHandOvers(shell, playerScreens, search, managers);
    // Roles, playstyles and the list's tactics are shown in the current language.
    connect(&services.terms, &Terms::languageChanged, &builder, &SquadBuilder::Retranslate);
    connect(&services.terms, &Terms::languageChanged, &saver, &SquadSaverLoader::Retranslate);
    ConnectBack(shell.navigation);
    AddSquadsButton(shell.menu, lists);
    ConnectGamePlan(managers, gamePlan);
}

void SquadWiring::ConnectGamePlan(ManagersWiring& managers, GamePlanWiring& gamePlan)
{
    const auto sendSquad = [this, &gamePlan] { gamePlan.SetSquad(builder.Starters()); };
    connect(&builder, &SquadBuilder::startersChanged, &gamePlan, sendSquad);
    connect(&builder, &SquadBuilder::managerChanged, &gamePlan, sendSquad);
    // The default shape, before any change.
    sendSquad();
    connect(&builder, &SquadBuilder::ownTacticsSet, &gamePlan.gameplan, &GameplanManager::SetManagerTactics);
    connect(&builder, &SquadBuilder::gamePlanWanted, &gamePlan.gameplan, &GameplanManager::ShowGameplanScreen);

    TacticsManager& tactics = gamePlan.tactics;
    connect(&tactics, &TacticsManager::tacticsModeChanged, &builder,
        [this, &tactics] { builder.SetTacticsMode(tactics.TacticsMode()); });
    connect(&tactics, &TacticsManager::benchPanelWanted, &builder, &SquadBuilder::SetLandscapeSubPanelShown);
    connect(&managers.managerScreen.HistoryButton().Target(), &Screen::closed, &builder, &SquadBuilder::ShowPitchModel);
}

void SquadWiring::AddSquadsButton(MainMenu& menu, ListsWiring& lists)
{
    auto& squads = menu.Add(screen,
        {.name = "mySquads",
            .label = [] { return tr("My Squads"); },
            .icon = "folder_shared",
            .group = MenuGroup::Lists,
            .rank = 6});
    squads.action = [this, &squads, &lists] {
        squads.CategoryButtonClicked();
        saver.ShowSquadListPanelScreen();
        lists.myClubController.HideMyTeamPanel();
    };
}

void SquadWiring::ConnectHandOvers(
    ShellWiring& shell, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers)
{
    connect(&playerScreens.player, &FocusedPlayerScript::squadWanted, &builder, &SquadBuilder::AddTrainedCardToSquad);
    shell.playerMenu.addToSquad = [this](PlayerId id, PlayerSource source) { builder.AddCardToSquad(id, source); };
    connect(&builder, &SquadBuilder::playerSearchWanted, this, [&search] {
        search.button.CategoryButtonClicked();
        search.results.SetSquadBuilderMode(true);
    });
    connect(&search.results, &PlayerResults::squadPlayerWanted, &builder,
        [this](PlayerId id, PlayerSource source) { builder.AddCardToSquad(id, source); });

    shell.managerMenu.addToSquad
        = [this, &managers](int id) { builder.SquadBuilderSearchManagerId(managers.query, id, false); };
    connect(&builder, &SquadBuilder::managerSearchWanted, &managers.searchButton,
        &CatergoryButtonScript::CategoryButtonClicked);
    connect(&builder, &SquadBuilder::managerWanted, &shell.controller,
        [&shell](int id) { shell.controller.OpenManager(id); });

    connect(&builder, &SquadBuilder::playerStatsWanted, this,
        [&shell, &playerScreens](const PlayerRequest& request, int level) {
            shell.controller.OpenPlayer(request);
            playerScreens.player.Card()->SetLevel(level);
        });
    PlayerPotentials& card = *playerScreens.player.Card();
    connect(&card, &PlayerPotentials::figuresChanged, &builder,
        [this, &card] { builder.WriteBack(card.Training(), card.Figures()); });
    connect(&playerScreens.playerScreen.HistoryButton().Target(), &Screen::closed, &builder,
        &SquadBuilder::StopViewingSquadPlayerStats);
}

void SquadWiring::ConnectBack(UXManager& navigation)
{
    navigation.AddBackHandler(BackRank::SquadPlayerSelection, screen, [this] { return builder.Back(); });
    // The list of saved squads lies over the automatic builder's panel.
    navigation.AddBackHandler(
        BackRank::SquadBuilder, screen, [this] { return saver.Back() || autoBuilder.CloseAutoSquadBuilderPanel(); });
}

} // namespace tarnix
