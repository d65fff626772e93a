#include "app/wiring/PlayerScreensWiring.h"

namespace tarnix {

PlayerScreensWiring::PlayerScreensWiring(Services& services, DataWiring& data, ShellWiring& shell,
    SettingsWiring& settings, UpdateWiring& update, GuideWiring& guide)
    : favourites(services.folder.File(stores::favourites))
    , boosts(data.databases.player)
    , context {services.loop, services.haptics, data.players, boosts, data.urls, settings.localization, settings.game}
    , comparison(context, shell.navigation)
    , growth(services.loop, services.web, services.endpoints)
    , player(context, favourites, maxStats, comparison, growth)
    , iconicMoment(services.pictures, data.urls, shell.toast)
    , playerScreen(shell.navigation, shell.menu,
          shell.navigation.Register("playerScreen",
              View::Of("PlayerScreens/PlayerScreen",
                  {{"navigation", &shell.navigation}, {"player", &player}, {"names", &names},
                      {"appSettings", &settings.appSettings}})))
{
    ConnectPlayerScreen(shell);
    ConnectComparison(shell, settings);
    ConnectGuide(guide);
    connect(&update.live, &LiveUpdate::maxLevelSwitchWanted, &maxStats, &SearchByMaxStatScript::Offer);
    connect(&services.terms, &Terms::languageChanged, &names, &CardNames::changed);

    connect(&update.live.historyPack, &DataPackLoader::packReady, &player,
        &FocusedPlayerScript::EnableDatapackPlayerComparison);
    connect(&update.live.previousPack, &DataPackLoader::packReady, &player, &FocusedPlayerScript::PreviousPackReady);
}

void PlayerScreensWiring::ConnectPlayerScreen(ShellWiring& shell)
{
    shell.Connect(playerScreen);
    shell.navigation.AddDirectReturn(
        BackRank::PlayerFocusScreen,
        [this](const auto& previous) { return &previous == &playerScreen.HistoryButton(); },
        [&shell] { shell.ShowBanner(false); });
    connect(&playerScreen, &DetailScreen::refreshing, &player, &FocusedPlayerScript::refreshed);
    connect(&playerScreen.HistoryButton().Target(), &Screen::closed, player.Card(),
        &PlayerPotentials::ResetPlayerFormDropdown);
    connect(
        &playerScreen.HistoryButton().Target(), &Screen::closed, &player, &FocusedPlayerScript::HidePlayerPotential);

    connect(&shell.controller, &Controller::playerRequested, &player, &FocusedPlayerScript::Open);
    connect(&player, &FocusedPlayerScript::playerWanted, &player, &FocusedPlayerScript::Open);
    connect(&shell.deepLinks, &DeepLinkController::playerRequested, &player, &FocusedPlayerScript::OpenFromLink);
    connect(&player, &FocusedPlayerScript::screenWanted, &playerScreen, [this] { playerScreen.ShowFocusedScreen(); });
    connect(&player, &FocusedPlayerScript::linkedScreenWanted, &playerScreen, &DetailScreen::DeepLinkShowFocusedScreen);
    shell.playerMenu.titleOf = std::bind_front(&CardContext::TitleOf, &context);
    shell.playerMenu.showPreviousVersion = [this](PlayerId id) { player.Open({id, PlayerSource::PreviousPack}); };
    connect(&player, &FocusedPlayerScript::menuWanted, &shell.playerMenu, &ContextMenuController::ShowContextMenu);
    connect(&player, &FocusedPlayerScript::webPageWanted, &shell.outsideLinks, &OutsideLinks::OpenPlayerPage);

    Screen& viewer = shell.navigation.Register("iconicMomentScreen",
        View::Of("PlayerScreens/IconicMomentScreen", {{"navigation", &shell.navigation}, {"viewer", &iconicMoment}}));
    connect(
        &player, &FocusedPlayerScript::iconicMomentWanted, &iconicMoment, &IconicMomentImageViewer::ShowIconicMoment);
    connect(&playerScreen.HistoryButton().Target(), &Screen::closed, &iconicMoment, &IconicMomentImageViewer::Cancel);
    connect(&playerScreen, &DetailScreen::refreshing, &iconicMoment, &IconicMomentImageViewer::Cancel);
    connect(&iconicMoment, &IconicMomentImageViewer::arrived, &shell.menu.Add(viewer, {.name = "iconicMoment"}),
        &CatergoryButtonScript::Click);
}

void PlayerScreensWiring::ConnectComparison(ShellWiring& shell, SettingsWiring& settings)
{
    Screen& screen = shell.navigation.Register("comparisonScreen",
        View::Of("PlayerScreens/ComparisonScreen",
            {{"navigation", &shell.navigation}, {"comparison", &comparison}, {"names", &names},
                {"appSettings", &settings.appSettings}}));
    comparisonScreen = &screen;
    auto& button = shell.menu.Add(screen,
        {.name = "compare",
            .label = [] { return tr("Compare"); },
            .icon = "compare_arrows",
            .group = MenuGroup::Database,
            .rank = 1,
            .shortcut = true});
    connect(&comparison, &PlayerComparisonMain::opening, &button, &CatergoryButtonScript::CategoryButtonClicked);
    shell.playerMenu.compare = [this](PlayerId id, PlayerSource source) { comparison.SearchPlayerId({id, source}); };
}

void PlayerScreensWiring::ConnectGuide(GuideWiring& guide)
{
    for (PlayerPotentials* card : {player.Card(), comparison.Left(), comparison.Right()}) {
        connect(card, &PlayerPotentials::techniqueWanted, &guide.controller,
            [&guide](const Technique& technique) { guide.controller.OpenTechnique(guide.catalogue, technique); });
    }
    const auto pause = [this, &focusedScreen = guide.focusedScreen] {
        const bool paused = focusedScreen.PausesDetailScreens();
        playerScreen.HistoryButton().Target().SetPaused(paused);
        comparisonScreen->SetPaused(paused);
    };
    connect(&guide.focusedScreen, &FocusedScreen::pausesDetailScreensChanged, &guide.controller, pause);
}

} // namespace tarnix
