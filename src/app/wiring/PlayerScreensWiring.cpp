/*
 * Builds the player screen, the comparison and the iconic-moment viewer, and routes requests to
 * them. Players arrive from the controller, deep links, the context menu and the player object
 * itself; they go into player, whose signals then make playerScreen show itself. The player and
 * the comparison share one context, and so the same player data, boosts and settings. The
 * iconic-moment viewer opens only once its picture has arrived.
 */
#include "app/wiring/PlayerScreensWiring.h"

namespace tarnix {

// The player screen's view is registered inside the initialiser list and takes the addresses of
// player and names, so both have to be declared above playerScreen.
PlayerScreensWiring::PlayerScreensWiring(Services& services, DataWiring& data, ShellWiring& shell,
    SettingsWiring& settings, UpdateWiring& update, GuideWiring& guide)
    : favourites(services.folder.File(stores::favourites))
    , boosts(data.Databases().player)
    , context {services.loop, services.haptics, data.Players(), boosts, data.Urls(), settings.Localization(),
          settings.Game()}
    , comparison(context, shell.Navigation())
    , growth(services.loop, services.web, services.endpoints)
    , player(context, favourites, maxStats, comparison, growth)
    , iconicMoment(services.pictures, data.Urls(), shell.Toast())
    , playerScreen(shell.Navigation(), shell.Menu(),
          shell.Navigation().Register("playerScreen",
              View::Of("PlayerScreens/PlayerScreen",
                  {{"navigation", &shell.Navigation()}, {"player", &player}, {"names", &names},
                      {"appSettings", &settings.AppSettings()}})))
{
    ConnectPlayerScreen(shell);
    ConnectComparison(shell, settings);
    ConnectGuide(guide);
    connect(&update.Live(), &LiveUpdate::maxLevelSwitchWanted, &maxStats, &SearchByMaxStatScript::Offer);
    // Both the player view and the comparison view are given names, so one signal lets either of
    // them follow a change of language.
    connect(&services.terms, &Terms::languageChanged, &names, &CardNames::changed);

    // The packs load on their own schedule, so what depends on them waits for packReady. The
    // history pack serves the comparison, the previous pack the earlier version of a player.
    connect(&update.Live().historyPack, &DataPackLoader::packReady, &player,
        &FocusedPlayerScript::EnableDatapackPlayerComparison);
    connect(&update.Live().previousPack, &DataPackLoader::packReady, &player, &FocusedPlayerScript::PreviousPackReady);
}

void PlayerScreensWiring::ConnectPlayerScreen(ShellWiring& shell)
{
    shell.Connect(playerScreen);
    // Buttons are compared by address, so the return counts only if the previous one is the player
    // screen's own. The banner is then hidden, whatever another screen had asked for.
    shell.Navigation().AddDirectReturn(
        BackRank::PlayerFocusScreen,
        [this](const auto& previous) { return &previous == &playerScreen.HistoryButton(); },
        [&shell] { shell.ShowBanner(false); });
    connect(&playerScreen, &DetailScreen::refreshing, &player, &FocusedPlayerScript::refreshed);
    // Closing the screen ends what belongs to one visit: the form dropdown, the potential and,
    // further down, a picture still on its way. Otherwise it could carry over to the next player.
    connect(&playerScreen.HistoryButton().Target(), &Screen::closed, player.Card(),
        &PlayerPotentials::ResetPlayerFormDropdown);
    connect(
        &playerScreen.HistoryButton().Target(), &Screen::closed, &player, &FocusedPlayerScript::HidePlayerPotential);

    connect(&shell.Controller(), &Controller::playerRequested, &player, &FocusedPlayerScript::Open);
    // The player object is sender and receiver here, so a player chosen on its own screen takes
    // the same path as one requested from outside.
    connect(&player, &FocusedPlayerScript::playerWanted, &player, &FocusedPlayerScript::Open);
    connect(&shell.DeepLinks(), &DeepLinkController::playerRequested, &player, &FocusedPlayerScript::OpenFromLink);
    // The lambda takes no arguments, so anything the signal carries is dropped and
    // ShowFocusedScreen runs with its defaults.
    connect(&player, &FocusedPlayerScript::screenWanted, &playerScreen, [this] { playerScreen.ShowFocusedScreen(); });
    connect(&player, &FocusedPlayerScript::linkedScreenWanted, &playerScreen, &DetailScreen::DeepLinkShowFocusedScreen);
    // The bound function keeps a pointer to context, not a copy, so context has to outlive the
    // menu's use of it.
    shell.PlayerMenu().titleOf = std::bind_front(&CardContext::TitleOf, &context);
    // The source travels with the id: the same id opens the card of the previous pack here, though
    // the menu passes nothing but the id.
    shell.PlayerMenu().showPreviousVersion = [this](PlayerId id) { player.Open({id, PlayerSource::PreviousPack}); };
    connect(&player, &FocusedPlayerScript::menuWanted, &shell.PlayerMenu(), &ContextMenuController::ShowContextMenu);
    connect(&player, &FocusedPlayerScript::webPageWanted, &shell.OutsideLinks(), &OutsideLinks::OpenPlayerPage);

    Screen& viewer = shell.Navigation().Register("iconicMomentScreen",
        View::Of("PlayerScreens/IconicMomentScreen", {{"navigation", &shell.Navigation()}, {"viewer", &iconicMoment}}));
    connect(
        &player, &FocusedPlayerScript::iconicMomentWanted, &iconicMoment, &IconicMomentImageViewer::ShowIconicMoment);
    connect(&playerScreen.HistoryButton().Target(), &Screen::closed, &iconicMoment, &IconicMomentImageViewer::Cancel);
    connect(&playerScreen, &DetailScreen::refreshing, &iconicMoment, &IconicMomentImageViewer::Cancel);
    // The click hangs on arrived, not on the request. Cancel is connected to both closing and
    // refreshing, so that a late picture does not open over something the user has moved on to.
    connect(&iconicMoment, &IconicMomentImageViewer::arrived, &shell.Menu().Add(viewer, {.name = "iconicMoment"}),
        &CatergoryButtonScript::Click);
}

void PlayerScreensWiring::ConnectComparison(ShellWiring& shell, SettingsWiring& settings)
{
    Screen& screen = shell.Navigation().Register("comparisonScreen",
        View::Of("PlayerScreens/ComparisonScreen",
            {{"navigation", &shell.Navigation()}, {"comparison", &comparison}, {"names", &names},
                {"appSettings", &settings.AppSettings()}}));
    // Kept for the pause handler in ConnectGuide, which follows the pointer without a check; this
    // must be set before the guide can send its signal.
    comparisonScreen = &screen;
    // The label is a function, so the text is looked up on each call and can follow a change of
    // language.
    auto& button = shell.Menu().Add(screen,
        {.name = "compare",
            .label = [] { return tr("Compare"); },
            .icon = "compare_arrows",
            .group = MenuGroup::Database,
            .rank = 1,
            .shortcut = true});
    connect(&comparison, &PlayerComparisonMain::opening, &button, &CatergoryButtonScript::CategoryButtonClicked);
    shell.PlayerMenu().compare = [this](PlayerId id, PlayerSource source) { comparison.SearchPlayerId({id, source}); };
}

void PlayerScreensWiring::ConnectGuide(GuideWiring& guide)
{
    // The player screen's card and the two sides of the comparison are wired alike, so a technique
    // opens the same way from all three.
    for (PlayerPotentials* card : {player.Card(), comparison.Left(), comparison.Right()}) {
        connect(card, &PlayerPotentials::techniqueWanted, &guide.Controller(),
            [&guide](const Technique& technique) { guide.Controller().OpenTechnique(guide.Catalogue(), technique); });
    }
    // Asks the guide for its present state and applies it to both screens, so a missed or repeated
    // signal cannot leave the two out of step.
    const auto pause = [this, &focusedScreen = guide.FocusedScreen()] {
        const bool paused = focusedScreen.PausesDetailScreens();
        playerScreen.HistoryButton().Target().SetPaused(paused);
        comparisonScreen->SetPaused(paused);
    };
    // Runs on changes only; until the first one, the screens keep the state they were built with.
    connect(&guide.FocusedScreen(), &FocusedScreen::pausesDetailScreensChanged, &guide.Controller(), pause);
}

} // namespace tarnix
