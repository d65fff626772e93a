#include "app/Scene.h"
#include "support/LogCapture.h"
#include "views/OfflineScene.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <atomic>

namespace tarnix {
namespace {

/// Every view that the scene can show: the screens that register with navigation and the views of every slot, found
/// from the frame down through the objects that each view is given.
QList<View> ViewsFrom(const View& frame)
{
    QList<View> views {frame};
    QSet<QUrl> seen {frame.source};
    // Several views of one file differ only in their objects: each file is loaded once.
    const auto add = [&](const QVariant& value) {
        if (const View view = value.value<View>(); !seen.contains(view.source)) {
            seen.insert(view.source);
            views.append(view);
        }
    };
    const auto addSlot = [&](const ViewSlot* slot) {
        for (const QVariant& view : slot->Views()) {
            add(view);
        }
    };
    for (qsizetype next = 0; next < views.size(); ++next) {
        for (const QVariant& value : views[next].objects) {
            const QObject* object = value.value<QObject*>();
            if (const auto* navigation = qobject_cast<const UXManager*>(object)) {
                for (const QObject* screen : navigation->Screens().value<QList<QObject*>>()) {
                    add(qobject_cast<const Screen*>(screen)->ViewValue());
                }
            } else if (const auto* slot = qobject_cast<const ViewSlot*>(object)) {
                addSlot(slot);
            } else if (object) {
                const QMetaObject& type = *object->metaObject();
                for (int i = 0; i < type.propertyCount(); ++i) {
                    const QMetaType propertyType = type.property(i).metaType();
                    if (propertyType.flags().testFlag(QMetaType::PointerToQObject)
                        && propertyType.metaObject()->inherits(&ViewSlot::staticMetaObject)) {
                        addSlot(type.property(i).read(object).value<ViewSlot*>());
                    }
                }
            }
        }
    }
    return views;
}

void DrawFrames(QQuickWindow& window, int frames)
{
    // The render thread swaps, so it counts where this thread reads.
    std::atomic<int> swapped = 0;
    const QMetaObject::Connection counting
        = QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            window.update();
            return swapped >= frames;
        },
        20'000));
    QObject::disconnect(counting);
}

/// Builds the scene without content or network and loads every view once, as the shell's loader does, so that a
/// wrong name or a QML error shows in seconds.
class EveryViewTest : public testing::Test, protected OfflineScene {
protected:
    /// The warnings of Qt and QML and the logged errors since `from`.
    [[nodiscard]] QStringList ProblemsSince(qsizetype from) const
    {
        QStringList problems;
        for (const LogCapture::Entry& entry : log.Entries().mid(from)) {
            const bool own = entry.category.startsWith("tarnix");
            if ((entry.type == QtCriticalMsg || (entry.type == QtWarningMsg && !own))
                && !entry.text.contains("XDG_RUNTIME_DIR") && !entry.text.contains("This plugin does not support")) {
                problems.append(entry.text);
            }
        }
        return problems;
    }

    LogCapture log;
};

TEST_F(EveryViewTest, EveryRegisteredViewLoadsWithoutAWarning)
{
    Services services(options);
    Scene scene(services, options);
    QQuickWindow& window = scene.Window();
    QObject* frameLoader = window.findChild<QObject*>("scene");
    ASSERT_TRUE(frameLoader);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameLoader->property("status").toInt() != 2; }, 20'000));
    EXPECT_EQ(frameLoader->property("status").toInt(), 1) << ProblemsSince(0).join('\n').toStdString();
    EXPECT_THAT(ProblemsSince(0), testing::IsEmpty()) << "while the frame loaded";

    QQmlEngine& engine = *qmlEngine(&window);
    QQmlComponent loaderType(&engine, View::Of("Shell/ViewLoader").source);
    ASSERT_TRUE(loaderType.isReady()) << loaderType.errorString().toStdString();
    const QList<View> views = ViewsFrom(window.property("frame").value<View>());
    EXPECT_GT(views.size(), scene.shell.Navigation().Screens().value<QList<QObject*>>().size());
    for (const View& view : views.mid(1)) {
        const qsizetype before = log.Entries().size();
        std::unique_ptr<QObject> loader(loaderType.beginCreate(engine.rootContext()));
        loaderType.setInitialProperties(loader.get(), {{"view", QVariant::fromValue(view)}});
        auto* item = qobject_cast<QQuickItem*>(loader.get());
        item->setParentItem(window.contentItem());
        item->setSize(window.contentItem()->size());
        loaderType.completeCreate();
        EXPECT_EQ(loader->property("status").toInt(), 1) << view.source.toString().toStdString();
        // Drawn twice, as a screen that opens is, and let go only once hidden, as the shell does: Qt Quick 3D 6.4 may
        // still read the textures of a view that is deleted while it is drawn.
        DrawFrames(window, 2);
        item->setVisible(false);
        DrawFrames(window, 2);
        loader.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DrawFrames(window, 1);
        EXPECT_THAT(ProblemsSince(before), testing::IsEmpty()) << view.source.toString().toStdString();
    }
}

} // namespace
} // namespace tarnix
