#include "platform/device/ScreenCapture.h"
#include "platform/FrameLoop.h"
#include "platform/TaskScope.h"
#include "support/RunTask.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSemaphore>
#include <gtest/gtest.h>

#include <atomic>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

/// Holds the render thread inside the next grab of a `StallingItem`, until released. It outlives the window, whose
/// render thread uses it.
struct Stall {
    /// The window draws itself before `afterRendering`, and its grabs after it.
    void Watch(QQuickWindow& window)
    {
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &window, [this] { grabbing = false; }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window, [this] { grabbing = true; }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; }, Qt::DirectConnection);
    }
    /// On the render thread, while it draws the item.
    void Draw()
    {
        if (grabbing && armed.exchange(false)) {
            entered.release();
            released.acquire();
        }
    }
    [[nodiscard]] bool Holding() const { return entered.available() > 0; }

    std::atomic_bool grabbing = false;
    std::atomic_bool armed = false;
    std::atomic_int frames = 0;
    QSemaphore entered;
    QSemaphore released;
};

/// A red square whose drawing passes through a `Stall`.
class StallingItem : public QQuickItem {
public:
    StallingItem(QQuickItem* parent, Stall& stall)
        : QQuickItem(parent)
        , stall(stall)
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override
    {
        auto* node = old ? static_cast<Node*>(old) : new Node(stall);
        node->setRect(boundingRect());
        return node;
    }

private:
    struct Node : QSGSimpleRectNode {
        explicit Node(Stall& stall)
            : QSGSimpleRectNode({}, Qt::red)
            , stall(stall)
        {
            setFlag(UsePreprocess);
        }
        void preprocess() override { stall.Draw(); }

        Stall& stall;
    };

    Stall& stall;
};

Task<> CaptureInto(QQuickItem& item, QImage& picture)
{
    picture = co_await Capture(item, {20, 20});
}

TEST(ScreenCaptureTest, ACaptureStoppedWhileTheWindowDrawsItLeavesTheGrabToTheWindowUntilDone)
{
    Stall stall;
    FrameLoop loop;
    QQuickWindow window;
    stall.Watch(window);
    window.resize(40, 40);
    StallingItem item(window.contentItem(), stall);
    item.setSize({40, 40});
    window.show();
    ASSERT_TRUE(loop.RunUntil([&] { return window.isExposed(); }, 10s));

    QImage picture;
    int framesBefore = 0;
    {
        TaskScope capturing(loop);
        stall.armed = true;
        capturing.Start(CaptureInto(item, picture));
        if (!loop.RunUntil([&] { return stall.Holding(); }, 10s)) {
            stall.armed = false;
            stall.released.release();
            FAIL() << "the grab was never drawn";
        }
        framesBefore = stall.frames;
        // The capture stops here, while the render thread is inside its grab.
    }
    stall.released.release();
    ASSERT_TRUE(loop.RunUntil([&] { return stall.frames > framesBefore; }, 10s));
    EXPECT_TRUE(picture.isNull()) << "a stopped capture delivers nothing";

    picture = RunTask(loop, Capture(item, {20, 20}));
    ASSERT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::red));
}

} // namespace
} // namespace tarnix
