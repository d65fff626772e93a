#include "platform/device/ScreenCapture.h"

#include "platform/Awaitables.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace tarnix {

Task<QImage> Capture(QQuickItem& item, QSize size)
{
    // A screen that has been put away keeps its items for a while, but no window draws them.
    if (!item.window() || !item.isVisible()) {
        co_return QImage();
    }
    const QSharedPointer<QQuickItemGrabResult> grab = item.grabToImage(size);
    if (!grab) {
        co_return QImage();
    }
    // The window's render thread draws into the result and posts its report to it without the interface thread
    // waiting, even when the waiting task has stopped: the result lives until that report has come, or until the
    // window, and with it the render thread, is gone.
    QObject::connect(
        grab.data(), &QQuickItemGrabResult::ready, item.window(), [keep = grab] {},
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    co_await Emitted(grab.data(), &QQuickItemGrabResult::ready);
    co_return grab->image();
}

} // namespace tarnix
