#include "shell/navigation/DetailScreen.h"

namespace tarnix {

DetailScreen::DetailScreen(UXManager& navigation, MainMenu& menu, Screen& screen)
    : navigation(navigation)
    , menu(menu)
    , button(menu.Add(screen, {.name = screen.objectName()}))
{
    button.action = [this] { ShowFocusedScreen(true); };
}

void DetailScreen::ShowFocusedScreen(bool doNotUpdate)
{
    navigation.AddToUXHistory(button);
    if (doNotUpdate) {
        navigation.DisableAllScreens();
        emit opening();
        navigation.Show(button.Target(), Screen::Slide::InReverse);
    } else {
        DeepLinkShowFocusedScreen();
    }
}

void DetailScreen::DeepLinkShowFocusedScreen()
{
    navigation.DisableAllScreens();
    menu.Panel()->Hide();
    emit opening();
    navigation.Show(button.Target(), Screen::Slide::In);
    emit refreshing();
}

} // namespace tarnix
