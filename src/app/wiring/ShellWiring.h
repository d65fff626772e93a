#pragma once

#include "app/wiring/DataWiring.h"
#include "platform/Guarded.h"
#include "shell/links/DeepLinkController.h"
#include "shell/links/OutsideLinks.h"
#include "shell/links/ShareController.h"
#include "shell/navigation/Controller.h"
#include "shell/navigation/DetailScreen.h"
#include "shell/navigation/TitleScreen.h"
#include "shell/popups/AnnouncementScript.h"
#include "shell/popups/ContextMenuController.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {

/// The ranks of `ShellWiring::overlays`, from the back.
enum OverlayRank { SidePanels, Menus, Popups, ContentUpdate, SetUp, Toast, FullScreenAd };

/// Navigation, menus, the toast and links.
class ShellWiring : public QObject {
    Q_OBJECT

public:
    ShellWiring(Services& services, DataWiring& data);

    /// Makes menus get out of the way of a detail screen, and the banner when the screen hides it.
    void Connect(DetailScreen& screen);
    void ShowBanner(bool shown) { emit bannerRequested(shown); }

    Guarded<UXManager> navigation;
    Guarded<MainMenu> menu;
    Guarded<TitleScreen> home;
    Controller controller;
    ViewSlot overlays;
    ViewSlot bottomBar;
    NotificationController toast;
    ShareController share;
    Guarded<ContextMenuController> playerMenu;
    Guarded<CoachContextMenuController> managerMenu;
    Guarded<AnnouncementScript> announcement;
    Guarded<OutsideLinks> outsideLinks;
    DeepLinkController deepLinks;

signals:
    void bannerRequested(bool shown);
};

} // namespace tarnix
