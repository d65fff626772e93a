/*
 * Relays a window's frame signal to this object's thread, remaking the single connection whenever
 * the window or the switch changes.
 */
#include "ui/FrameWatch.h"

namespace tarnix {

void FrameWatch::SetWindow(QQuickWindow* shown)
{
    if (window == shown) {
        return;
    }
    window = shown;
    Connect();
    emit windowChanged();
}

void FrameWatch::SetEnabled(bool on)
{
    if (enabled == on) {
        return;
    }
    enabled = on;
    Connect();
    emit enabledChanged();
}

void FrameWatch::Connect()
{
    // Always dropped first, so that repeated changes never leave two connections that would report
    // each frame twice.
    disconnect(connection);
    if (window && enabled) {
        connection = connect(window, &QQuickWindow::frameSwapped, this, &FrameWatch::swapped, Qt::QueuedConnection);
    }
}

} // namespace tarnix
