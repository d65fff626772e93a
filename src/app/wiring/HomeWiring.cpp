/*
 * Fills the home screen's sections with featured groups, a notice, player strips and news, and
 * adds the group and agent screens. Live update signals feed the groups, the strips, the notice
 * and the grid's data pack buttons. Groups and agents share one set of group cards and one screen,
 * so opening either replaces what that screen shows.
 */
#include "app/wiring/HomeWiring.h"

namespace tarnix {

// The group screen is registered between its cards and the two members that open it: its view
// needs the cards, while the groups and the agents' button need the screen.
HomeWiring::HomeWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
    PlayerScreensWiring& playerScreens, GridWiring& grid)
    : groupCards(grid.CardServices(), playerScreens.MaxStats(), shell.Navigation())
    , groupScreen(shell.Navigation().Register("groupScreen",
          View::Of("Content/GroupScreen", {{"navigation", &shell.Navigation()}, {"group", &groupCards}})))
    , groups(grid.CardServices(), groupCards, shell.Menu(), groupScreen)
    , agents(services.loop, data.Databases().player, groupCards,
          shell.Menu().Add(groupScreen, {.name = "openedAgent", .showBannerAd = true}), shell.Toast())
    , strips(grid.CardServices())
    , news(services.loop, services.web, services.endpoints.At(Endpoints::Host::Content, "/latest_news/latest_news.xml"),
          shell.Home().Home())
{
    // This entry opens the list of agents. A single agent opens through the "openedAgent" button
    // made above, which targets the group screen.
    shell.Menu().Add(shell.Navigation().Register("agentsScreen",
                         View::Of("Content/AgentsScreen", {{"navigation", &shell.Navigation()}, {"agents", &agents}})),
        {.name = "specialAgents",
            .label = [] { return Term(QT_TRANSLATE_NOOP("Term", "Special Agents")); },
            .icon = "style",
            .group = MenuGroup::Cards,
            .rank = -1,
            .showBannerAd = true});
    // Mirrors the grid's direct return: it applies while the group cards are the most recent, and
    // shows the banner again.
    shell.Navigation().AddDirectReturn(BackRank::SpecialAgentScreen,
        std::bind_front(&GroupCards::IsMostRecent, &groupCards), [&shell] { shell.ShowBanner(true); });

    // The grid's categories are given the strips' own lists, so they can offer them as long as
    // these hold cards.
    grid.Categories().ListWhileFilled(*strips.NewPlayers(), *strips.Eleven());

    // Each section is added under its own slot key, which sets its place apart from the order of
    // these calls.
    ViewSlot& sections = *shell.Home().Sections();
    sections.Add(TitleScreen::Featured, View::Of("Content/FeaturedCarousel", {{"groups", &groups}}));
    sections.Add(TitleScreen::Notice, View::Of("Content/HomeNotice", {{"notice", &notice}}));
    sections.Add(TitleScreen::Players,
        View::Of(
            "Content/HomePlayers", {{"strips", &strips}, {"groups", &groups}, {"categories", &grid.Categories()}}));
    sections.Add(TitleScreen::News, View::Of("Content/NewsSection", {{"news", &news}}));

    QObject::connect(&update.Live(), &LiveUpdate::featuredGroupsArrived, &groups, &TOTWManager::ParseTOTWXml);
    QObject::connect(&update.Live(), &LiveUpdate::newPlayersWanted, &strips, &HomeStrips::ShowNewPlayersOnHomescreen);
    // One signal drives two slots. Qt calls them in the order of connection, so the full list is
    // handled before the home screen's strip.
    QObject::connect(&update.Live(), &LiveUpdate::inFormPlayersWanted, &strips, &HomeStrips::ShowFullInformPlayers);
    QObject::connect(
        &update.Live(), &LiveUpdate::inFormPlayersWanted, &strips, &HomeStrips::ShowInformPlayersOnHomeScreen);
    // Both packs report in the same way, so whichever becomes ready passes its version name to the
    // grid's categories.
    for (DataPackLoader* pack : {&update.Live().previousPack, &update.Live().historyPack}) {
        QObject::connect(pack, &DataPackLoader::packReady, &grid.Categories(),
            [&categories = grid.Categories()](
                const QString& newVersionName) { categories.EnableDataPackChangesButtons(newVersionName); });
    }
    // The notice depends on the control file alone and is given only its own part of it.
    QObject::connect(&update.Live(), &LiveUpdate::controlFileRead, &notice,
        [this](const ControlFile& file) { notice.Follow(file.notice); });
}

} // namespace tarnix
