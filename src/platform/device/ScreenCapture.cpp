#include "platform/device/ScreenCapture.h"

#include "platform/Awaitables.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <memory>

namespace tarnix {
namespace {

/// Owns a grab while it is drawn. The window's render thread draws into the grab result and then posts its report to
/// it, without the interface thread waiting, so a grab that is given up sooner is kept until that report has come, or
/// until the window, and with it the render thread, is gone.
class PendingGrab {
public:
    PendingGrab(QSharedPointer<QQuickItemGrabResult> grab, QQuickWindow* window)
        : grab(std::move(grab))
        , window(window)
    {
        QObject::connect(this->grab.data(), &QQuickItemGrabResult::ready, this->grab.data(),
            [reported = reported] { *reported = true; });
    }
    PendingGrab(const PendingGrab&) = delete;
    PendingGrab& operator=(const PendingGrab&) = delete;

    ~PendingGrab()
    {
        if (*reported || !window) {
            return;
        }
        QQuickItemGrabResult* result = grab.data();
        QObject::connect(
            result, &QQuickItemGrabResult::ready, window,
            [window = window, grab = std::move(grab)]() mutable {
                // Released once the report has been handled, not inside it.
                QMetaObject::invokeMethod(
                    window, [released = std::move(grab)] {}, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    }

    [[nodiscard]] QImage Image() const { return grab->image(); }

private:
    QSharedPointer<QQuickItemGrabResult> grab;
    QPointer<QQuickWindow> window;
    std::shared_ptr<bool> reported = std::make_shared<bool>(false);
};

} // namespace

Task<QImage> Capture(QQuickItem& item, QSize size)
{
    QSharedPointer<QQuickItemGrabResult> grab = item.grabToImage(size);
    if (!grab) {
        co_return QImage();
    }
    QQuickItemGrabResult* result = grab.data();
    const PendingGrab pending(std::move(grab), item.window());
    co_await Emitted(result, &QQuickItemGrabResult::ready);
    co_return pending.Image();
}

} // namespace tarnix
