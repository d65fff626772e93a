#include "app/wiring/GridWiring.h"

namespace tarnix {

GridWiring::GridWiring(Services& services, ShellWiring& shell, PlayerScreensWiring& playerScreens, ListsWiring& lists,
    SearchWiring& search, FinderWiring& finder)
    : cardServices {playerScreens.context, shell.controller, shell.playerMenu, playerScreens.comparison}
    , filter(shell.navigation)
    , adapter(cardServices,
          GridSources {lists.myTeam, lists.myClubController, lists.transferTargets, filter, playerScreens.maxStats},
          shell.toast)
    , categories(adapter, lists.myClubController, shell.menu)
    , screen(shell.navigation.Register("gridScreen",
          View::Of("Content/GridScreen",
              {{"navigation", &shell.navigation}, {"grid", &adapter}, {"categories", &categories}, {"filter", &filter},
                  {"myClub", &lists.myClubController}})))
{
    categories.AddButtons(screen);
    shell.overlays.Add(SidePanels, View::Of("Content/GridFilterPanel", {{"filter", &filter}}));
    shell.navigation.AddDirectReturn(BackRank::OSAPlayerScreen,
        std::bind_front(&GridCategories::IsMostRecent, &categories), [&shell] { shell.ShowBanner(true); });

    QObject::connect(&lists.myTeam, &SimpleMyClubQuery::playerRemoved, &categories, &GridCategories::PlayerLeftMyTeam);
    QObject::connect(&services.terms, &Terms::languageChanged, &filter, &OSASearchPlayerDatabaseScript::Publish);

    // The hidden gems, the home search's cards and the comparison's way back to its list open in the grid.
    QObject::connect(&finder.finder, &HiddenGemFinder::found, &categories, &GridCategories::OSAShowHiddenGems);
    QObject::connect(&playerScreens.comparison, &PlayerComparisonMain::playerListWanted, &search,
        [this, &shell, &search] { shell.navigation.CheckForPreviousPlayerSearchResultScreen(search.button, screen); });
    QObject::connect(
        &search.autoComplete, &AutoCompleteManager::cardsWanted, &categories, &GridCategories::OSAShowPlayers);
}

} // namespace tarnix
