/*
 * Holds the parts of the interface that the other wirings share, and hands them out by reference.
 * Those wirings register screens, add views to the slots and set callbacks on the menus, so the
 * shell must be built before them and outlive them.
 */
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
    // Lets other wirings ask for the banner without going through the menu or a detail screen.
    void ShowBanner(bool shown) { emit bannerRequested(shown); }

    [[nodiscard]] UXManager& Navigation() { return navigation; }
    [[nodiscard]] MainMenu& Menu() { return menu; }
    [[nodiscard]] TitleScreen& Home() { return home; }
    [[nodiscard]] tarnix::Controller& Controller() { return controller; }
    [[nodiscard]] ViewSlot& Overlays() { return overlays; }
    [[nodiscard]] ViewSlot& BottomBar() { return bottomBar; }
    [[nodiscard]] NotificationController& Toast() { return toast; }
    [[nodiscard]] ContextMenuController& PlayerMenu() { return playerMenu; }
    [[nodiscard]] CoachContextMenuController& ManagerMenu() { return managerMenu; }
    [[nodiscard]] AnnouncementScript& Announcement() { return announcement; }
    [[nodiscard]] tarnix::OutsideLinks& OutsideLinks() { return outsideLinks; }
    [[nodiscard]] DeepLinkController& DeepLinks() { return deepLinks; }

signals:
    // The single outlet for the banner: the menu, the return home, detail screens and ShowBanner
    // all end here. Listeners get true to show it and false to hide it.
    void bannerRequested(bool shown);

private:
    // First, because the menu, the home screen, both context menus and the announcement are built
    // from it.
    Guarded<UXManager> navigation;
    Guarded<MainMenu> menu;
    Guarded<TitleScreen> home;
    tarnix::Controller controller;
    ViewSlot overlays;
    // Left empty by the shell; the services' wiring puts the banner's placeholder in it.
    ViewSlot bottomBar;
    NotificationController toast;
    // Shared by the two context menus, so it is declared above them.
    ShareController share;
    Guarded<ContextMenuController> playerMenu;
    Guarded<CoachContextMenuController> managerMenu;
    Guarded<AnnouncementScript> announcement;
    Guarded<tarnix::OutsideLinks> outsideLinks;
    DeepLinkController deepLinks;
};

} // namespace tarnix
