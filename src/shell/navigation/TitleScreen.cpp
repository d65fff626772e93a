/*
 * Leads back to the home screen and times the swipe hint there. An emptied history brings the user
 * home, sliding in reverse. Each change of the home screen's or the menu panel's visibility starts
 * the hint's wait anew.
 */
#include "shell/navigation/TitleScreen.h"

namespace tarnix {

using namespace std::chrono_literals;

TitleScreen::TitleScreen(FrameLoop& loop, UXManager& navigation, MainMenu& menu)
    : navigation(navigation)
    , menu(menu)
    , home(navigation.Register("home", View::Of("Shell/HomeScreen", {{"titleScreen", this}, {"menu", &menu}})))
    , hintCountdown(loop)
{
    sections.Add(Shortcuts, View::Of("Shell/HomeShortcuts", {{"menu", &menu}}));
    connect(&navigation, &UXManager::historyRanEmpty, this, [this] { backTotitleScreen(Screen::Slide::InReverse); });
    connect(&home, &Screen::shownChanged, this, &TitleScreen::RestartSwipeHint);
    connect(menu.Panel(), &SlideOutPanelScript::openChanged, this, &TitleScreen::RestartSwipeHint);
}

void TitleScreen::backTotitleScreen(Screen::Slide slide)
{
    // Home has no entry in the history, so the next back press there finds it empty again.
    navigation.ResetUXHistory();
    navigation.DisableAllScreens();
    menu.ClearSelection();
    menu.Panel()->Hide();
    navigation.Show(home, slide);
    emit returnedHome();
}

void TitleScreen::RestartSwipeHint()
{
    // Drops the earlier wait, so that two never run together. If the panel closes 15 seconds after
    // home appeared, the hint comes 20 seconds after that closing.
    hintCountdown.StopAll();
    swipeHint = false;
    emit swipeHintChanged();
    if (home.IsShown() && !menu.Panel()->IsOpen()) {
        hintCountdown.Start(ShowSwipeHint());
    }
}

Task<> TitleScreen::ShowSwipeHint()
{
    co_await Wait(20s);
    swipeHint = true;
    emit swipeHintChanged();
}

} // namespace tarnix
