/*
 * Holds a screen's state and signals its changes. `UXManager` drives showing, closing and keeping;
 * the state is set before each signal, so receivers read the new value.
 */
#include "shell/navigation/Screen.h"

namespace tarnix {

Screen::Screen(const QString& name, View view)
    : view(std::move(view))
{
    setObjectName(name);
}

void Screen::Show(Slide slide)
{
    shown = true;
    emit shownChanged();
    if (slide != Slide::None) {
        emit slideRequested(slide == Slide::In ? 1 : -1);
    }
}

void Screen::Keep(bool keep)
{
    // Signals only a real change; a screen starts out kept, so its first showing sends nothing
    // here.
    if (std::exchange(kept, keep) != keep) {
        emit keptChanged();
    }
}

void Screen::SetPaused(bool on)
{
    if (std::exchange(paused, on) != on) {
        emit pausedChanged();
    }
}

void Screen::Close()
{
    shown = false;
    emit shownChanged();
    emit closed();
}

} // namespace tarnix
