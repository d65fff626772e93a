#include "app/wiring/FinderWiring.h"

namespace tarnix {

FinderWiring::FinderWiring(
    Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, UpdateWiring& update)
    : ranking(services.terms, data.urls, shell.controller)
    , charts(services.loop, services.terms, data.players, settings.localization, ranking)
    , form(services.terms, data.databases.player)
    , finder(services.loop, services.terms, data.databases.player, data.urls, shell.toast, form)
{
    AddRankings(shell);
    AddFinder(shell);
    connect(&update.live.feeds, &ContentFeeds::eventsArrived, &finder, &HiddenGemFinder::UpdateEvents);
}

void FinderWiring::AddRankings(ShellWiring& shell)
{
    Screen& screen = shell.navigation.Register("rankingsScreen",
        View::Of(
            "Search/RankingsScreen", {{"navigation", &shell.navigation}, {"charts", &charts}, {"rows", &ranking}}));
    shell.menu.Add(screen,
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
    Screen& screen = shell.navigation.Register("finderScreen",
        View::Of("Search/FinderScreen", {{"navigation", &shell.navigation}, {"finder", &finder}, {"form", &form}}));
    shell.menu.Add(screen,
        {.name = "finder",
            .label = [] { return tr("Hidden Gems"); },
            .icon = "auto_awesome",
            .group = MenuGroup::Database,
            .rank = 3,
            .shortcut = true,
            .showBannerAd = true});
    connect(&screen, &Screen::closed, &finder, &HiddenGemFinder::CancelSearch);
    shell.navigation.AddBackHandler(BackRank::Overlay, [this] {
        const bool searching = finder.IsSearching();
        finder.CancelSearch();
        return searching;
    });
}

} // namespace tarnix
