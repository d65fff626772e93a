#include "app/wiring/MediaWiring.h"

namespace tarnix {

MediaWiring::MediaWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, GamePlanWiring& gamePlan, TeamsWiring& clubs)
    : folders(MediaFolders::Read(services.settings, services.platform,
        services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/kits/")))
    , card(data.players, data.urls, services.pictures, settings.localization, shell.toast)
    , downloader(services.web, services.pictures, card,
          {services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/cardcreator/backgrounds/"),
              services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/cardcreator/foregrounds/")})
    , editMode(card, downloader)
    , editor(services.loop, data.players, shell.toast)
    , album(folders.album)
    , recordings(folders.recordings)
    , saver(services.loop, card, shell.toast, album, recordings)
    , fileBrowser(saver, folders.downloads, album.Folder())
    , teams {data.databases.player}
    , kitLoader(services.loop, services.web, shell.toast, folders.kits, teams, settings.localization)
    , kitScreen(kitLoader, rotateKit)
    , kits(services.pictures, playerScreens.player)
    , opener(card, editMode)
{
    ConnectCardScreen(shell, playerScreens);
    ConnectEditorScreen(shell);
    ConnectRevealScreen(shell, gamePlan);
    ConnectKitScreen(shell, update, playerScreens);
    connect(&clubs.teamMenu, &TeamInfoContextMenu::kitsWanted, &kitScreen, &FocusedKitScreen::ShowFocusedKitScreen);
}

void MediaWiring::ConnectCardScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens)
{
    Screen& screen = shell.navigation.Register("cardCreator",
        View::Of("Media/CardScreen",
            {{"navigation", &shell.navigation}, {"card", &card}, {"editMode", &editMode}, {"downloader", &downloader},
                {"saver", &saver}, {"fileBrowser", &fileBrowser}, {"opener", &opener}}));
    auto& button = shell.menu.Add(screen, {.name = "cardCreator"});
    connect(&card, &PlayerCard::opening, &button, &CatergoryButtonScript::CategoryButtonClicked);
    connect(&card, &PlayerCard::opening, &fileBrowser, &OpenFileBrowser::Close);
    // The file window lies over the editor.
    shell.navigation.AddBackHandler(
        BackRank::CardCreatorScreen, button, [this] { return fileBrowser.Back() || editMode.Back(); });

    shell.playerMenu.viewCard = [this](PlayerId id) { card.ShowPlayerCard(id); };
    connect(&playerScreens.player, &FocusedPlayerScript::cardWanted, &card, &PlayerCard::ShowPlayerCard);
}

void MediaWiring::ConnectEditorScreen(ShellWiring& shell)
{
    Screen& screen = shell.navigation.Register("playerCreator",
        View::Of("Media/PlayerEditorScreen", {{"navigation", &shell.navigation}, {"editor", &editor}}));
    auto& button = shell.menu.Add(screen, {.name = "playerCreator"});
    connect(&editor, &PlayerCreatorManager::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    shell.playerMenu.editPlayer = [this](PlayerId id) { editor.SetPlayerToEdit(id); };
}

void MediaWiring::ConnectRevealScreen(ShellWiring& shell, GamePlanWiring& gamePlan)
{
    Screen& screen = shell.navigation.Register("packOpener",
        View::Of("Media/PackOpenerScreen",
            {{"navigation", &shell.navigation}, {"opener", &opener}, {"layout", &openerLayout},
                {"stadium", &stadium}}));
    auto& button = shell.menu.Add(screen, {.name = "packOpener"});
    connect(&opener, &PackOpenerController::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    // Nothing animates unseen.
    connect(&screen, &Screen::closed, &opener, &PackOpenerController::HidePackOpenerScreen);

    // The game plan's stadium films the pack reveal, and the game plan's look ends it.
    GameplanManager& gameplan = gamePlan.gameplan;
    connect(&opener, &PackOpenerController::packOpenerModeWanted, &gameplan, &GameplanManager::PackOpenerMode);
    connect(gameplan.Stadium(), &StadiumController::packOpenerHideWanted, &opener,
        &PackOpenerController::HidePackOpenerScreen);
    stadium.Add(0, View::Of("GamePlan/GamePlanStadium", {{"gameplan", &gameplan}}));
    opener.SetAvailable(true);
}

void MediaWiring::ConnectKitScreen(ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens)
{
    Screen& screen = shell.navigation.Register("kitViewer",
        View::Of("Media/KitScreen",
            {{"navigation", &shell.navigation}, {"loader", &kitLoader}, {"viewer", &kitScreen},
                {"rotation", &rotateKit}, {"kits", &kits}, {"layout", &kitLayout}}));
    auto& button = shell.menu.Add(screen, {.name = "kitViewer"});
    // Back to the viewer shows the kits listed last.
    button.action = [this] { kitScreen.ShowFocusedKitScreen(-1); };
    connect(&kitScreen, &FocusedKitScreen::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    connect(&screen, &Screen::closed, &kitScreen, &FocusedKitScreen::CloseFocusScreen);

    connect(
        &update.live, &LiveUpdate::controlFileRead, &kits, [this](const ControlFile& file) { kits.Follow(file.kits); });
    connect(
        &playerScreens.player, &FocusedPlayerScript::kitsWanted, &kitScreen, &FocusedKitScreen::ShowFocusedKitScreen);
}

} // namespace tarnix
