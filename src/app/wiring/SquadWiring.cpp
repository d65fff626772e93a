#include "app/wiring/SquadWiring.h"

#include "squad/SlotHandOver.h"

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

    connect(&shell.menu, &MainMenu::categoryPreparing, this, [this, &search](const CatergoryButtonScript& pressed) {
        if (&pressed == &button || &pressed == squadsButton) {
            saver.LoadLatestSquadAtStartup();
            builder.CalculateTeamPlaystyles();
        }
        if (&pressed != &search.button) {
            search.results.SetSquadBuilderMode(false);
        }
    });
    connect(&builder, &SquadBuilder::screenWanted, this, &SquadWiring::OpenScreen);
    connect(&saver, &SquadSaverLoader::screenWanted, this, &SquadWiring::OpenScreen);
    ConnectHandOvers(shell, playerScreens, search, managers);
    // Roles, playstyles and the list's tactics are shown in the current language.
    connect(&services.terms, &Terms::languageChanged, &builder, &SquadBuilder::Retranslate);
    connect(&services.terms, &Terms::languageChanged, &saver, [this] {
        if (saver.property("listOpen").toBool()) {
            saver.LoadSquadListSql();
        }
    });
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
    connect(&tactics, &TacticsManager::benchPanelWanted, &builder, [this](bool shown) {
        if (shown) {
            builder.showLandscapeSubPanel();
        } else {
            builder.HideLandscapeSubPanel();
        }
    });
    // The saved squads' panel covers the pitch while it is open.
    connect(&saver, &SquadSaverLoader::listOpenChanged, &builder, [this] {
        if (saver.property("listOpen").toBool()) {
            builder.HidePitchModel();
            builder.HideLandscapeSubPanel();
        } else {
            builder.ShowPitchModel();
            builder.showLandscapeSubPanel();
        }
    });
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
    squadsButton = &squads;
    squads.action = [this, &squads, &lists] {
        squads.CategoryButtonClicked();
        saver.ShowSquadListPanelScreen();
        lists.myClubController.HideMyTeamPanel();
    };
}

void SquadWiring::ConnectHandOvers(
    ShellWiring& shell, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers)
{
    const CardContext& context = playerScreens.context;
    connect(&playerScreens.player, &FocusedPlayerScript::squadWanted, this,
        [this, &context](const Player& card, int level, bool myClubPlayer) {
            builder.AddPlayerToSquad(HandOver(card, level, myClubPlayer, context.game.Mode()));
        });
    shell.playerMenu.addToSquad = [this, &context](PlayerId id, bool myPlayer) {
        AddCard(context, id, myPlayer ? PlayerSource::MyTeam : PlayerSource::Main);
    };
    connect(&builder, &SquadBuilder::playerSearchWanted, this, [&search] {
        search.button.CategoryButtonClicked();
        search.results.SetSquadBuilderMode(true);
    });
    connect(&search.results, &PlayerResults::squadPlayerWanted, this,
        [this, &context, &search](PlayerId id, PlayerSource source) {
            search.results.SetSquadBuilderMode(false);
            AddCard(context, id, source);
        });

    shell.managerMenu.addToSquad = [this, &managers](int id) {
        std::optional<Manager> chosen = managers.query.Find(id, ManagerSource::Main);
        if (!chosen) {
            chosen = managers.query.Find(id, ManagerSource::MyTeam);
        }
        if (chosen) {
            builder.AddManagerToSquad(*chosen, false);
        }
    };
    connect(&builder, &SquadBuilder::managerSearchWanted, this, [&managers] {
        if (managers.searchButton) {
            managers.searchButton->CategoryButtonClicked();
        }
    });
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
    navigation.AddBackHandler(BackRank::SquadPlayerSelection, [this] {
        if (!screen.IsShown() || !builder.CheckSquadPlayerSelectMode()) {
            return false;
        }
        builder.ResetSquadPlayerSelectMode();
        return true;
    });
    navigation.AddBackHandler(BackRank::SquadBuilder, [this] {
        if (!screen.IsShown()) {
            return false;
        }
        if (saver.property("listOpen").toBool()) {
            saver.CloseSquadListPanelScreen();
            return true;
        }
        return autoBuilder.CloseAutoSquadBuilderPanel();
    });
}

void SquadWiring::AddCard(const CardContext& context, PlayerId id, PlayerSource source)
{
    const std::optional<Player> card
        = CardContext::Fetch(id, [&] { return context.players.SearchPlayerId(id, source); });
    if (card) {
        builder.AddPlayerToSquad(HandOver(*card, 1, source == PlayerSource::MyTeam, context.game.Mode()));
    }
}

void SquadWiring::OpenScreen()
{
    if (!screen.IsShown()) {
        button.CategoryButtonClicked();
    }
}

} // namespace tarnix
