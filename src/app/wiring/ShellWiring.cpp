/*
 * Sets up the frame the other wirings build on: navigation, menus, overlays, the toast and links.
 * Views go into ranked slots, incoming links go to deepLinks, and requests for the banner from
 * several places are gathered into one signal.
 */
#include "app/wiring/ShellWiring.h"

namespace tarnix {

ShellWiring::ShellWiring(Services& services, DataWiring& data)
    : menu(navigation)
    , home(services.loop, navigation, menu)
    , toast(services.loop)
    , share(services.endpoints, services.shareSheet)
    , playerMenu(navigation, services.haptics, share)
    , managerMenu(navigation, services.haptics, share)
    , announcement(services.loop, navigation)
    , outsideLinks(services.endpoints)
{
    overlays.Add(SidePanels, View::Of("Shell/SideMenu", {{"menu", &menu}}));
    overlays.Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &playerMenu}}));
    overlays.Add(Menus, View::Of("Shell/ContextMenuDialog", {{"menu", &managerMenu}}));
    overlays.Add(Popups, View::Of("Shell/AnnouncementDialog", {{"announcement", &announcement}}));
    // The rank is qualified because a plain Toast would find the accessor of that name inside this
    // class.
    overlays.Add(OverlayRank::Toast, View::Of("Shell/Toast", {{"toast", &toast}}));
    home.Sections()->Add(TitleScreen::Shop, View::Of("Shell/ShopSection", {{"links", &outsideLinks}}));

    // Assigned from right to left: deepLinks gets the function first, then the menu gets the same
    // one. It refers to data, which must outlive both.
    playerMenu.nameOf = deepLinks.playerName = [&data](PlayerId id) { return data.Players().GetPlayerName(id); };
    connect(&services.links, &LinkReceiver::linkActivated, &deepLinks, &DeepLinkController::Receive);
    connect(&services.terms, &Terms::languageChanged, &menu, &MainMenu::Retranslate);
    // One signal is connected to another, so the menu's value passes through unchanged.
    connect(&menu, &MainMenu::bannerRequested, this, &ShellWiring::bannerRequested);
    connect(&home, &TitleScreen::returnedHome, this, [this] { emit bannerRequested(true); });
    connect(&home, &TitleScreen::returnedHome, &toast, &NotificationController::HideResultCount);
}

// Call it once for each screen: Qt would keep a second set of connections, and hiding the banner
// would then be signalled twice.
void ShellWiring::Connect(DetailScreen& screen)
{
    connect(&screen, &DetailScreen::opening, &playerMenu, &ContextMenu::Hide);
    connect(&screen, &DetailScreen::opening, &managerMenu, &ContextMenu::Hide);
    connect(&screen, &DetailScreen::bannerHidden, this, [this] { emit bannerRequested(false); });
}

} // namespace tarnix
