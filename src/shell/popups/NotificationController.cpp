#include "shell/popups/NotificationController.h"

namespace tarnix {

using namespace std::chrono_literals;

NotificationController::NotificationController(FrameLoop& loop)
    : display(loop)
{
}

void NotificationController::ShowNotification(const QString& description)
{
    text = description;
    display.Restart(Display());
}

void NotificationController::ShowResultCount(qsizetype count)
{
    ShowNotification(count > 0 ? QString::number(count) + ' ' + tr("Results") : tr("No Results"));
}

Task<> NotificationController::Display()
{
    open = true;
    emit changed();
    co_await Wait(2500ms);
    open = false;
    emit changed();
}

} // namespace tarnix
