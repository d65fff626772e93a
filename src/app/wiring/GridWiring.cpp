#include "app/wiring/GridWiring.h"

namespace tarnix {

GridWiring::GridWiring(Services& services, ShellWiring& shell, PlayerScreensWiring& playerScreens, ListsWiring& lists)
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
}

} // namespace tarnix
