/*
 * Builds the card creator, the player editor, the pack reveal and the kit viewer, and ties them to
 * navigation, the menu and the other wirings. The four screens share a pattern: register a view
 * with the objects it uses, add a menu button for the screen, then let an object's signal click
 * that button. Requests come in from the player screen, the player's context menu and the team
 * menu. The constructor builds the members first, so the connections can take their addresses.
 */
#include "app/wiring/MediaWiring.h"

namespace tarnix {

// The two card picture folders go to the downloader by position, backgrounds first, so their order
// matters. Nothing in the initialiser list opens a screen; that waits for the signals connected in
// the body.
MediaWiring::MediaWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, GamePlanWiring& gamePlan, TeamsWiring& clubs)
    : folders(MediaFolders::Read(services.settings, services.platform,
        services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/kits/")))
    , card(data.Players(), data.Urls(), services.pictures, settings.Localization(), shell.Toast())
    , downloader(services.web, services.pictures, card,
          {services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/cardcreator/backgrounds/"),
              services.endpoints.At(Endpoints::Host::Content, "/quorvel22/images/cardcreator/foregrounds/")})
    , editMode(card, downloader)
    , editor(services.loop, data.Players(), shell.Toast())
    , album(folders.album)
    , recordings(folders.recordings)
    , saver(services.loop, card, shell.Toast(), album, recordings)
    , fileBrowser(saver, folders.downloads, album.Folder())
    , teams {data.Databases().player}
    , kitLoader(services.loop, services.web, shell.Toast(), folders.kits, teams, settings.Localization())
    , kitScreen(kitLoader, rotateKit)
    , kits(services.pictures, playerScreens.Player())
    , opener(card, editMode)
{
    ConnectCardScreen(shell, playerScreens);
    ConnectEditorScreen(shell);
    ConnectRevealScreen(shell, gamePlan);
    ConnectKitScreen(shell, update, playerScreens);
    // The signal's argument goes straight to ShowFocusedKitScreen, the same slot that serves the
    // player screen's kitsWanted, so both ways in end at one viewer.
    connect(&clubs.TeamMenu(), &TeamInfoContextMenu::kitsWanted, &kitScreen, &FocusedKitScreen::ShowFocusedKitScreen);
}

// Back is offered to the file browser first, and || stops there if it returns true. With the file
// window open over the editor, one press is used up by the window and the next one reaches
// editMode.
void MediaWiring::ConnectCardScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens)
{
    Screen& screen = shell.Navigation().Register("cardCreator",
        View::Of("Media/CardScreen",
            {{"navigation", &shell.Navigation()}, {"card", &card}, {"editMode", &editMode}, {"downloader", &downloader},
                {"saver", &saver}, {"fileBrowser", &fileBrowser}, {"opener", &opener}}));
    auto& button = shell.Menu().Add(screen, {.name = "cardCreator"});
    connect(&card, &PlayerCard::opening, &button, &CatergoryButtonScript::CategoryButtonClicked);
    // Connected after the button, so with direct connections it runs second: the screen is asked
    // for, then a file window left from an earlier card is closed.
    connect(&card, &PlayerCard::opening, &fileBrowser, &OpenFileBrowser::Close);
    // The file window lies over the editor.
    shell.Navigation().AddBackHandler(
        BackRank::CardCreatorScreen, button, [this] { return fileBrowser.Back() || editMode.Back(); });

    // A callback member holds one function, so assigning viewCard again elsewhere would replace
    // this one, whereas a second connect would add to the first.
    shell.PlayerMenu().viewCard = [this](PlayerId id) { card.ShowPlayerCard(id); };
    connect(&playerScreens.Player(), &FocusedPlayerScript::cardWanted, &card, &PlayerCard::ShowPlayerCard);
}

// Editing starts in the player's menu: the id goes to the editor, and it is the editor's
// screenWanted, not the menu, that clicks the button.
void MediaWiring::ConnectEditorScreen(ShellWiring& shell)
{
    Screen& screen = shell.Navigation().Register("playerCreator",
        View::Of("Media/PlayerEditorScreen", {{"navigation", &shell.Navigation()}, {"editor", &editor}}));
    auto& button = shell.Menu().Add(screen, {.name = "playerCreator"});
    connect(&editor, &PlayerCreatorManager::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    shell.PlayerMenu().editPlayer = [this](PlayerId id) { editor.SetPlayerToEdit(id); };
}

// Signals run both ways here: the opener puts the game plan into pack opener mode, and the stadium
// tells the opener when to hide.
void MediaWiring::ConnectRevealScreen(ShellWiring& shell, GamePlanWiring& gamePlan)
{
    Screen& screen = shell.Navigation().Register("packOpener",
        View::Of("Media/PackOpenerScreen",
            {{"navigation", &shell.Navigation()}, {"opener", &opener}, {"layout", &openerLayout},
                {"stadium", &stadium}}));
    auto& button = shell.Menu().Add(screen, {.name = "packOpener"});
    connect(&opener, &PackOpenerController::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    // Nothing animates unseen.
    connect(&screen, &Screen::closed, &opener, &PackOpenerController::HidePackOpenerScreen);

    // The game plan's stadium films the pack reveal, and the game plan's look ends it.
    GameplanManager& gameplan = gamePlan.Gameplan();
    connect(&opener, &PackOpenerController::packOpenerModeWanted, &gameplan, &GameplanManager::PackOpenerMode);
    // HidePackOpenerScreen now has two callers, the stadium and the closing of the screen, so it
    // can run when the other has already ended the reveal.
    connect(gameplan.Stadium(), &StadiumController::packOpenerHideWanted, &opener,
        &PackOpenerController::HidePackOpenerScreen);
    // The view registered above holds the slot by address, which is why the slot can still be
    // filled here.
    stadium.Add(0, View::Of("GamePlan/GamePlanStadium", {{"gameplan", &gameplan}}));
    // Comes last, when the screen, its button and the stadium are in place for a reveal.
    opener.SetAvailable(true);
}

void MediaWiring::ConnectKitScreen(ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens)
{
    Screen& screen = shell.Navigation().Register("kitViewer",
        View::Of("Media/KitScreen",
            {{"navigation", &shell.Navigation()}, {"loader", &kitLoader}, {"viewer", &kitScreen},
                {"rotation", &rotateKit}, {"kits", &kits}, {"layout", &kitLayout}}));
    auto& button = shell.Menu().Add(screen, {.name = "kitViewer"});
    // Back to the viewer shows the kits listed last.
    button.action = [this] { kitScreen.ShowFocusedKitScreen(-1); };
    connect(&kitScreen, &FocusedKitScreen::screenWanted, &button, &CatergoryButtonScript::CategoryButtonClicked);
    connect(&screen, &Screen::closed, &kitScreen, &FocusedKitScreen::CloseFocusScreen);

    // Follow needs just the kits part of the control file, so the lambda picks it out. Naming kits
    // as the context ends the connection when kits goes.
    connect(&update.Live(), &LiveUpdate::controlFileRead, &kits,
        [this](const ControlFile& file) { kits.Follow(file.kits); });
    connect(
        &playerScreens.Player(), &FocusedPlayerScript::kitsWanted, &kitScreen, &FocusedKitScreen::ShowFocusedKitScreen);
}

} // namespace tarnix
