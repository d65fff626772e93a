/*
 * Joins the player search to its result table, the menu and the home screen's search field. The
 * form, the table and the results feed search, which other parts call through signals: the
 * shortlist, the player screen and the home field each have a slot of their own there. When search
 * wants to be seen, it presses the button of the one search screen.
 */
#include "app/wiring/SearchWiring.h"

#include "search/players/PlayerSuggestions.h"

namespace tarnix {

// The two personal lists are passed as bound functions, not as lists, so the form gets their
// present content when it calls them. The favourites and the transfer targets must therefore
// outlive the form.
SearchWiring::SearchWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    PlayerScreensWiring& playerScreens, ListsWiring& lists)
    : form(services.terms, data.Databases().player, playerScreens.MaxStats(),
        SearchPlayerDatabaseScript::PersonalLists {
            std::bind_front(&SimpleFavoritesQuery::FavoritePlayers, &playerScreens.Favourites()),
            std::bind_front(&SimpleTransferTargetQuery::GetListOfTransferTargetIDs, &lists.TransferTargets())})
    , table(services.terms, services.settings)
    , results(playerScreens.Context(), form, table, playerScreens.MaxStats(), playerScreens.Favourites())
    , search(data.Players(), form, results, playerScreens.MaxStats(), shell.Toast())
    , screen(shell.Navigation().Register("searchScreen",
          View::Of("Search/SearchScreen",
              {{"navigation", &shell.Navigation()}, {"form", &form}, {"table", &table}, {"results", &results},
                  {"search", &search}, {"maxStats", &playerScreens.MaxStats()}})))
    , button(shell.Menu().Add(screen,
          {.name = "players",
              .label = [] { return tr("Players"); },
              .icon = "search",
              .group = MenuGroup::Database,
              .shortcut = true}))
{
    ConnectScreen(shell, playerScreens);
    ConnectHomeSearch(shell, playerScreens.Context());
    connect(&lists.ShortList(), &ShortListController::comparisonWanted, &search,
        &PlayerSearch::StringBuilderForShortListButton);
    // Cards taken out of the user's team may still be listed in the results, so the search is told
    // of each removal.
    connect(&lists.MyTeam(), &SimpleMyClubQuery::playerRemoved, &search, &PlayerSearch::DropRemovedCards);
    shell.Menu().Switches()->Add(0, View::Of("Search/MaxStatsSwitch", {{"maxStats", &playerScreens.MaxStats()}}));
    // The first run asks for the default columns by signal, so the settings need not know the
    // table.
    connect(&settings.FirstStart(), &FirstTimeStart::defaultTableColumnsWanted, &table,
        &PlayerDBTableView::LoadDefaultToggles);
}

void SearchWiring::ConnectScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens)
{
    // A search can be asked for while its screen is already open, so this uses PressUnlessShown
    // and not CategoryButtonClicked.
    connect(&search, &PlayerSearch::screenWanted, &button, &CatergoryButtonScript::PressUnlessShown);
    // The menu reports whichever category is being prepared, and the results learn only whether it
    // is this one: the players button gives true, the compare button false.
    connect(&shell.Menu(), &MainMenu::categoryPreparing, &results,
        [this](const CatergoryButtonScript& pressed) { results.CategoryPreparing(&pressed == &button); });
    // A card may have become a favourite meanwhile.
    shell.Navigation().AddDirectReturn(
        BackRank::PlayerDatabaseSearchScreen, [this](const auto& previous) { return &previous == &button; },
        [this] { results.ReloadPage(); });
    // Back goes to the table first; its return value tells navigation whether the press was used
    // up.
    shell.Navigation().AddBackHandler(BackRank::PlayerDatabaseSearchScreen, [this] { return table.Back(); });
    connect(&screen, &Screen::closed, &table, &PlayerDBTableView::CloseTableViewOptionsAndRefreshTable);

    connect(&results, &PlayerResults::playerWanted, &shell.Controller(), &Controller::OpenPlayer);
    connect(&results, &PlayerResults::menuWanted, &shell.PlayerMenu(), &ContextMenuController::ShowContextMenu);
    connect(&playerScreens.Player(), &FocusedPlayerScript::otherVersionsWanted, &search,
        &PlayerSearch::ShowOtherVersionsInDatabase);
}

void SearchWiring::ConnectHomeSearch(ShellWiring& shell, const CardContext& context)
{
    shell.Home().Sections()->Add(TitleScreen::Search, View::Of("Search/HomeSearch", {{"autoComplete", &autoComplete}}));
    // The suggestions get both the card context and the search. The field keeps its sources by
    // kind, and this fills the one for players.
    autoComplete.sources[AutoCompleteManager::Players] = PlayerSuggestions(context, search);
    connect(&autoComplete, &AutoCompleteManager::nameSearchWanted, &search, &PlayerSearch::HomeScreenPlayerNameSearch);
    connect(&autoComplete, &AutoCompleteManager::changed, &results, &PlayerResults::SetNormalColors);
    // Leaving the home screen clears the field, so no half-typed name waits there on return.
    connect(&shell.Home().Home(), &Screen::closed, &autoComplete, &AutoCompleteManager::ResetSearchInputFields);
}

} // namespace tarnix
