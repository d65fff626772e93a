#include "platform/device/ScreenCapture.h"

#include "platform/Awaitables.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace tarnix {

Task<QImage> Capture(QQuickItem& item, QSize size)
{
    const QSharedPointer<QQuickItemGrabResult> grab = item.grabToImage(size);
    if (!grab) {
        co_return QImage();
    }
    // The window's render thread delivers to the result even when the waiting task has stopped: it lives until then.
    QObject::connect(
        grab.data(), &QQuickItemGrabResult::ready, QCoreApplication::instance(), [keep = grab] {},
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    co_await Emitted(grab.data(), &QQuickItemGrabResult::ready);
    co_return grab->image();
}

} // namespace tarnix
