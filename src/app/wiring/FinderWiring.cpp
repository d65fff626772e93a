/*
 * Connects the rankings and the hidden-gem finder to the rest of the application. The constructor
 * builds the models, then registers one screen for each feature and adds it to the menu. From then
 * on, arriving events, the closing of the finder screen and the back action reach the finder
 * through the connections made here.
 */
#include "app/wiring/FinderWiring.h"

namespace tarnix {

FinderWiring::FinderWiring(
    Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, UpdateWiring& update)
    : ranking(services.terms, data.Urls(), shell.Controller())
    , charts(services.loop, services.terms, data.Players(), settings.Localization(), ranking)
    , form(services.terms, data.Databases().player)
    , finder(services.loop, services.terms, data.Databases().player, data.Urls(), shell.Toast(), form)
{
    AddRankings(shell);
    AddFinder(shell);
    connect(&update.Live().feeds, &ContentFeeds::eventsArrived, &finder, &HiddenGemFinder::UpdateEvents);
}

void FinderWiring::AddRankings(ShellWiring& shell)
{
    Screen& screen = shell.Navigation().Register("rankingsScreen",
        View::Of(
            "Search/RankingsScreen", {{"navigation", &shell.Navigation()}, {"charts", &charts}, {"rows", &ranking}}));
    shell.Menu().Add(screen,
        {.name = "rankings",
            .label = [] { return tr("Rankings"); },
            .icon = "leaderboard",
            .group = MenuGroup::Database,
            .rank = 4,
            .shortcut = true,
            .showBannerAd = true});
}

void FinderWiring::AddFinder(ShellWiring& shell)
{
    // The view holds plain pointers to the finder and its form, which this object owns, so it must
    // outlive the screens.
    Screen& screen = shell.Navigation().Register("finderScreen",
        View::Of("Search/FinderScreen", {{"navigation", &shell.Navigation()}, {"finder", &finder}, {"form", &form}}));
    shell.Menu().Add(screen,
        {.name = "finder",
            .label = [] { return tr("Hidden Gems"); },
            .icon = "auto_awesome",
            .group = MenuGroup::Database,
            .rank = 3,
            .shortcut = true,
            .showBannerAd = true});
    // Leaving the screen stops a search that is still running.
    connect(&screen, &Screen::closed, &finder, &HiddenGemFinder::CancelSearch);
    shell.Navigation().AddBackHandler(BackRank::Overlay, [this] {
        // Read before the cancel, because the result must tell whether a search was running when
        // the user went back; with none running, the handler returns false.
        const bool searching = finder.IsSearching();
        finder.CancelSearch();
        return searching;
    });
}

} // namespace tarnix
