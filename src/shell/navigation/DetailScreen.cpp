/*
 * Shows a detail screen by its own route instead of `MainMenu::Press`, so the signals of a menu
 * press are not sent. A fresh opening ends in `refreshing`; a return does not, and slides the
 * other way.
 */
#include "shell/navigation/DetailScreen.h"

namespace tarnix {

DetailScreen::DetailScreen(UXManager& navigation, MainMenu& menu, Screen& screen, Banner banner)
    : navigation(navigation)
    , menu(menu)
    , button(menu.Add(screen, {.name = screen.objectName()}))
    , banner(banner)
{
    // Back clicks the button, which thus brings the screen back without a refresh.
    button.action = [this] { ShowFocusedScreen(true); };
}

void DetailScreen::ShowFocusedScreen(bool doNotUpdate)
{
    navigation.AddToUXHistory(button);
    if (doNotUpdate) {
        navigation.DisableAllScreens();
        Open();
        navigation.Show(button.Target(), Screen::Slide::InReverse);
    } else {
        DeepLinkShowFocusedScreen();
    }
}

void DetailScreen::DeepLinkShowFocusedScreen()
{
    navigation.DisableAllScreens();
    menu.Panel()->Hide();
    Open();
    navigation.Show(button.Target(), Screen::Slide::In);
    emit refreshing();
}

void DetailScreen::Open()
{
    emit opening();
    if (banner == Banner::Hidden) {
        emit bannerHidden();
    }
}

} // namespace tarnix
