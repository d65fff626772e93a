#include "app/wiring/HomeWiring.h"

namespace tarnix {

HomeWiring::HomeWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
    PlayerScreensWiring& playerScreens, GridWiring& grid)
    : groupCards(grid.cardServices, playerScreens.maxStats, shell.navigation)
    , groupScreen(shell.navigation.Register(
          "groupScreen", View::Of("Content/GroupScreen", {{"navigation", &shell.navigation}, {"group", &groupCards}})))
    , groups(grid.cardServices, groupCards, shell.menu, groupScreen)
    , agents(services.loop, data.databases.player, groupCards,
          shell.menu.Add(groupScreen, {.name = "openedAgent", .showBannerAd = true}), shell.toast)
    , strips(grid.cardServices)
    , news(services.loop, services.web, services.endpoints.At(Endpoints::Host::Content, "/latest_news/latest_news.xml"),
          shell.home.Home())
{
    shell.menu.Add(shell.navigation.Register("agentsScreen",
                       View::Of("Content/AgentsScreen", {{"navigation", &shell.navigation}, {"agents", &agents}})),
        {.name = "specialAgents",
            .label = [] { return Term(QT_TRANSLATE_NOOP("Term", "Special Agents")); },
            .icon = "style",
            .group = MenuGroup::Cards,
            .rank = -1,
            .showBannerAd = true});
    shell.navigation.AddDirectReturn(BackRank::SpecialAgentScreen,
        std::bind_front(&GroupCards::IsMostRecent, &groupCards), [&shell] { shell.ShowBanner(true); });

    grid.categories.ListWhileFilled(*strips.NewPlayers(), *strips.Eleven());

    ViewSlot& sections = *shell.home.Sections();
    sections.Add(TitleScreen::Featured, View::Of("Content/FeaturedCarousel", {{"groups", &groups}}));
    sections.Add(TitleScreen::Notice, View::Of("Content/HomeNotice", {{"notice", &notice}}));
    sections.Add(TitleScreen::Players,
        View::Of("Content/HomePlayers", {{"strips", &strips}, {"groups", &groups}, {"categories", &grid.categories}}));
    sections.Add(TitleScreen::News, View::Of("Content/NewsSection", {{"news", &news}}));

    QObject::connect(&update.live, &LiveUpdate::featuredGroupsArrived, &groups, &TOTWManager::ParseTOTWXml);
    QObject::connect(&update.live, &LiveUpdate::newPlayersWanted, &strips, &HomeStrips::ShowNewPlayersOnHomescreen);
    QObject::connect(&update.live, &LiveUpdate::inFormPlayersWanted, &strips, &HomeStrips::ShowFullInformPlayers);
    QObject::connect(
        &update.live, &LiveUpdate::inFormPlayersWanted, &strips, &HomeStrips::ShowInformPlayersOnHomeScreen);
    for (DataPackLoader* pack : {&update.live.previousPack, &update.live.historyPack}) {
        QObject::connect(pack, &DataPackLoader::packReady, &grid.categories,
            [&categories = grid.categories](
                const QString& newVersionName) { categories.EnableDataPackChangesButtons(newVersionName); });
    }
    QObject::connect(&update.live, &LiveUpdate::controlFileRead, &notice,
        [this](const ControlFile& file) { notice.Follow(file.notice); });
}

} // namespace tarnix
