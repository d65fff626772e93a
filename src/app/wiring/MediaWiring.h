#pragma once

#include "app/wiring/PlayerScreensWiring.h"
#include "media/card/PlayerBackGroundTextureDownloader.h"
#include "media/card/PlayerCard.h"
#include "media/card/PlayerCardEditMode.h"
#include "media/editor/PlayerCreatorManager.h"
#include "media/save/OpenFileBrowser.h"
#include "media/save/ScreenShotHelperController.h"

namespace tarnix {

/// The card creator, its editor and the player editor.
class MediaWiring : public QObject {
    Q_OBJECT

public:
    MediaWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        PlayerScreensWiring& playerScreens);

    Guarded<PlayerCard> card;
    Guarded<PlayerBackGroundTextureDownloader> downloader;
    Guarded<PlayerCardEditMode> editMode;
    Guarded<PlayerCreatorManager> editor;
    Album album;
    Album recordings;
    Guarded<ScreenShotHelperController> saver;
    Guarded<OpenFileBrowser> fileBrowser;

private:
    void ConnectCardScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens);
    void ConnectEditorScreen(ShellWiring& shell);
};

} // namespace tarnix
