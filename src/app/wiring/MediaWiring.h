/*
 * Owns the objects behind the card creator, the player editor, the pack reveal and the kit viewer,
 * and lends them to other wirings by reference. The order of the fields is part of the design: C++
 * builds them from top to bottom, and later ones are handed earlier ones in the constructor. The
 * private methods connect one screen each and run once, from the constructor.
 */
#pragma once

#include "app/wiring/GamePlanWiring.h"
#include "app/wiring/TeamsWiring.h"
#include "data/WorldQueries.h"
#include "media/card/PlayerBackGroundTextureDownloader.h"
#include "media/card/PlayerCard.h"
#include "media/card/PlayerCardEditMode.h"
#include "media/editor/PlayerCreatorManager.h"
#include "media/kits/FocusedKitScreen.h"
#include "media/kits/KitController.h"
#include "media/kits/KitLoader.h"
#include "media/kits/KitViewScreenLayoutController.h"
#include "media/kits/RotateKit.h"
#include "media/reveal/PackOpenerController.h"
#include "media/reveal/PackOpenerScreenLayoutController.h"
#include "media/save/MediaFolders.h"
#include "media/save/OpenFileBrowser.h"
#include "media/save/ScreenShotHelperController.h"

namespace tarnix {

/// The card creator, its editor and the player editor.
class MediaWiring : public QObject {
    Q_OBJECT

public:
    MediaWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        UpdateWiring& update, PlayerScreensWiring& playerScreens, GamePlanWiring& gamePlan, TeamsWiring& clubs);

    [[nodiscard]] PlayerCard& Card() { return card; }
    [[nodiscard]] PlayerBackGroundTextureDownloader& Downloader() { return downloader; }
    [[nodiscard]] PlayerCardEditMode& EditMode() { return editMode; }
    [[nodiscard]] PlayerCreatorManager& Editor() { return editor; }
    [[nodiscard]] ScreenShotHelperController& Saver() { return saver; }
    [[nodiscard]] const SimpleTeamQuery& Teams() const { return teams; }
    // The type is written with its namespace because the accessor has the same name and hides it
    // inside the class. RotateKit below needs the same.
    [[nodiscard]] tarnix::KitLoader& KitLoader() { return kitLoader; }
    [[nodiscard]] tarnix::RotateKit& RotateKit() { return rotateKit; }
    [[nodiscard]] FocusedKitScreen& KitScreen() { return kitScreen; }
    [[nodiscard]] KitController& Kits() { return kits; }
    [[nodiscard]] PackOpenerController& Opener() { return opener; }
    [[nodiscard]] PackOpenerScreenLayoutController& OpenerLayout() { return openerLayout; }

private:
    void ConnectCardScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens);
    void ConnectEditorScreen(ShellWiring& shell);
    /// The reveal plays in the game plan's stadium.
    void ConnectRevealScreen(ShellWiring& shell, GamePlanWiring& gamePlan);
    void ConnectKitScreen(ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens);

    // Comes first because the album, the recordings, the file browser and the kit loader are built
    // from its paths.
    const MediaFolders folders;
    Guarded<PlayerCard> card;
    Guarded<PlayerBackGroundTextureDownloader> downloader;
    Guarded<PlayerCardEditMode> editMode;
    Guarded<PlayerCreatorManager> editor;
    // Stands above saver and fileBrowser: the saver is handed both albums, and the browser asks
    // this one for its folder.
    Album album;
    Album recordings;
    Guarded<ScreenShotHelperController> saver;
    Guarded<OpenFileBrowser> fileBrowser;
    const SimpleTeamQuery teams;
    Guarded<tarnix::KitLoader> kitLoader;
    // Missing from the constructor's initialiser list, so it is built by default; it must still
    // stand above kitScreen, which is handed a reference to it.
    Guarded<tarnix::RotateKit> rotateKit;
    Guarded<FocusedKitScreen> kitScreen;
    Guarded<KitController> kits;
    Guarded<KitViewScreenLayoutController> kitLayout;
    Guarded<PackOpenerController> opener;
    Guarded<PackOpenerScreenLayoutController> openerLayout;
    /// The stadium that films the reveal.
    ViewSlot stadium;
};

} // namespace tarnix
