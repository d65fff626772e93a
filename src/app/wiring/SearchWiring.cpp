#include "app/wiring/SearchWiring.h"

#include "search/players/PlayerSuggestions.h"

namespace tarnix {

SearchWiring::SearchWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    PlayerScreensWiring& playerScreens, ListsWiring& lists)
    : form(services.terms, data.databases.player, playerScreens.maxStats,
        SearchPlayerDatabaseScript::PersonalLists {
            std::bind_front(&SimpleFavoritesQuery::FavoritePlayers, &playerScreens.favourites),
            std::bind_front(&SimpleTransferTargetQuery::GetListOfTransferTargetIDs, &lists.transferTargets)})
    , table(services.terms, services.settings)
    , results(playerScreens.context, form, table, playerScreens.maxStats, playerScreens.favourites)
    , search(data.players, form, results, playerScreens.maxStats, shell.toast)
    , screen(shell.navigation.Register("searchScreen",
          View::Of("Search/SearchScreen",
              {{"navigation", &shell.navigation}, {"form", &form}, {"table", &table}, {"results", &results},
                  {"search", &search}, {"maxStats", &playerScreens.maxStats}})))
    , button(shell.menu.Add(screen,
          {.name = "players",
              .label = [] { return tr("Players"); },
              .icon = "search",
              .group = MenuGroup::Database,
              .shortcut = true}))
{
    ConnectScreen(shell, playerScreens);
    ConnectHomeSearch(shell, playerScreens.context);
    connect(&lists.shortList, &ShortListController::comparisonWanted, &search,
        &PlayerSearch::StringBuilderForShortListButton);
    connect(&lists.myTeam, &SimpleMyClubQuery::playerRemoved, &search, &PlayerSearch::DropRemovedCards);
    shell.menu.Switches()->Add(0, View::Of("Search/MaxStatsSwitch", {{"maxStats", &playerScreens.maxStats}}));
    connect(&settings.firstStart, &FirstTimeStart::defaultTableColumnsWanted, &table,
        &PlayerDBTableView::LoadDefaultToggles);
}

void SearchWiring::ConnectScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens)
{
    connect(&search, &PlayerSearch::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    connect(&shell.menu, &MainMenu::categoryPreparing, &results,
        [this](const CatergoryButtonScript& pressed) { results.CategoryPreparing(&pressed == &button); });
    // A card may have become a favourite meanwhile.
    shell.navigation.AddDirectReturn(
        BackRank::PlayerDatabaseSearchScreen, [this](const auto& previous) { return &previous == &button; },
        [this] { results.ReloadPage(); });
    shell.navigation.AddBackHandler(BackRank::PlayerDatabaseSearchScreen, [this] { return table.Back(); });
    connect(&screen, &Screen::closed, &table, &PlayerDBTableView::CloseTableViewOptionsAndRefreshTable);

    connect(&results, &PlayerResults::playerWanted, &shell.controller, &Controller::OpenPlayer);
    connect(&results, &PlayerResults::menuWanted, &shell.playerMenu, &ContextMenuController::ShowContextMenu);
    connect(&playerScreens.player, &FocusedPlayerScript::otherVersionsWanted, &search,
        &PlayerSearch::ShowOtherVersionsInDatabase);
}

void SearchWiring::ConnectHomeSearch(ShellWiring& shell, const CardContext& context)
{
    shell.home.Sections()->Add(TitleScreen::Search, View::Of("Search/HomeSearch", {{"autoComplete", &autoComplete}}));
    autoComplete.sources[AutoCompleteManager::Players] = PlayerSuggestions(context, search);
    connect(&autoComplete, &AutoCompleteManager::nameSearchWanted, &search, &PlayerSearch::HomeScreenPlayerNameSearch);
    connect(&autoComplete, &AutoCompleteManager::changed, &results, &PlayerResults::SetNormalColors);
    connect(&shell.home.Home(), &Screen::closed, &autoComplete, &AutoCompleteManager::ResetSearchInputFields);
}

} // namespace tarnix
