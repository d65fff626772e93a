#include "platform/device/ScreenCapture.h"

#include "platform/Awaitables.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace tarnix {

Task<QImage> Capture(QQuickItem& item, QSize size)
{
    const QSharedPointer<QQuickItemGrabResult> grab = item.grabToImage(size);
    if (!grab) {
        co_return QImage();
    }
    co_await Emitted(grab.data(), &QQuickItemGrabResult::ready);
    co_return grab->image();
}

} // namespace tarnix
