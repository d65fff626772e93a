/*
 * Sets up the card grid with its filter, adapter and categories, and connects the places that open
 * it. Finder results, searched players and removals from My Team all arrive at the categories,
 * which work on the adapter. The adapter reads the user's lists and the filter directly.
 */
#include "app/wiring/GridWiring.h"

namespace tarnix {

// The members build on one another: the adapter takes the card services and the filter, the
// categories take the adapter, and the screen's view takes pointers to all but the services.
GridWiring::GridWiring(Services& services, ShellWiring& shell, PlayerScreensWiring& playerScreens, ListsWiring& lists,
    SearchWiring& search, FinderWiring& finder)
    : cardServices {playerScreens.Context(), shell.Controller(), shell.PlayerMenu(), playerScreens.Comparison()}
    , filter(shell.Navigation(), services.terms)
    , adapter(cardServices,
          GridSources {
              lists.MyTeam(), lists.MyClubController(), lists.TransferTargets(), filter, playerScreens.MaxStats()},
          shell.Toast())
    , categories(adapter, lists.MyClubController(), shell.Menu())
    , screen(shell.Navigation().Register("gridScreen",
          View::Of("Content/GridScreen",
              {{"navigation", &shell.Navigation()}, {"grid", &adapter}, {"categories", &categories},
                  {"filter", &filter}, {"myClub", &lists.MyClubController()}})))
{
    // The category buttons need the registered screen as their target, so they are added here and
    // not in the categories' constructor.
    categories.AddButtons(screen);
    shell.Overlays().Add(SidePanels, View::Of("Content/GridFilterPanel", {{"filter", &filter}}));
    // The direct return applies only while the grid's categories are the most recent, and brings
    // the banner back.
    shell.Navigation().AddDirectReturn(BackRank::OSAPlayerScreen,
        std::bind_front(&GridCategories::IsMostRecent, &categories), [&shell] { shell.ShowBanner(true); });

    QObject::connect(
        &lists.MyTeam(), &SimpleMyClubQuery::playerRemoved, &categories, &GridCategories::PlayerLeftMyTeam);
    // The filter holds translated names, which have to be renamed when the language changes.
    QObject::connect(&services.terms, &Terms::languageChanged, &filter, &OSASearchPlayerDatabaseScript::Rename);

    // The hidden gems, the home search's cards and the comparison's way back to its list open in the grid.
    QObject::connect(&finder.Finder(), &HiddenGemFinder::found, &categories, &GridCategories::OSAShowHiddenGems);
    // The way back needs both the search button and the grid screen, since the comparison may have
    // been reached from either.
    QObject::connect(
        &playerScreens.Comparison(), &PlayerComparisonMain::playerListWanted, &search, [this, &shell, &search] {
            shell.Navigation().CheckForPreviousPlayerSearchResultScreen(search.Button(), screen);
        });
    QObject::connect(
        &search.AutoComplete(), &AutoCompleteManager::cardsWanted, &categories, &GridCategories::OSAShowPlayers);
}

} // namespace tarnix
