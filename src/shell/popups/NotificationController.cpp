/*
 * Shows one notice at a time for 2.5 seconds. A new one restarts the time: if it comes after 1
 * second, the toast closes at 3.5.
 */
#include "shell/popups/NotificationController.h"

namespace tarnix {

using namespace std::chrono_literals;

NotificationController::NotificationController(FrameLoop& loop)
    : display(loop)
{
}

void NotificationController::ShowResultCount(qsizetype count)
{
    Show(count > 0 ? QString::number(count) + ' ' + tr("Results") : tr("No Results"), true);
}

void NotificationController::HideResultCount()
{
    // The counting flag outlives its toast, so open is tested too.
    if (counting && open) {
        display.StopAll();
        SetOpen(false);
    }
}

void NotificationController::Show(const QString& description, bool count)
{
    text = description;
    counting = count;
    display.Restart(Display());
}

Task<> NotificationController::Display()
{
    SetOpen(true);
    co_await Wait(2500ms);
    SetOpen(false);
}

void NotificationController::SetOpen(bool shown)
{
    open = shown;
    // Also announces the text that Show has just set.
    emit changed();
}

} // namespace tarnix
