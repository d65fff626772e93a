#include "tour/Tour.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QTest>

#include <atomic>

namespace tarnix {
namespace {

/// Stands in for the browser.
class NoBrowser : public QObject {
    Q_OBJECT

public:
    NoBrowser()
    {
        QDesktopServices::setUrlHandler("https", this, "Open");
        // The sample server's player site is reached over plain http.
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~NoBrowser() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    Q_INVOKABLE void Open(const QUrl&) { }
};

int Option(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

/// Uses the application at random. WALK_SEED and WALK_STEPS choose another walk.
class RandomWalk : public Tour {
protected:
    template<class List>
    auto OneOf(const List& list)
    {
        return list[random.bounded(static_cast<int>(list.size()))];
    }

    QPoint Anywhere() { return {random.bounded(window->width()), random.bounded(window->height())}; }

    /// The middle of something on screen that takes presses.
    QPoint AControl()
    {
        QList<QPoint> points {Anywhere()};
        for (QList<QQuickItem*> open {window->contentItem()}; !open.isEmpty();) {
            const QQuickItem* item = open.takeLast();
            if (item->isVisible() && item->isEnabled()) {
                open += item->childItems();
                const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
                if (item->activeFocusOnTab() && QRect({}, window->size()).contains(middle)) {
                    points.append(middle);
                }
            }
        }
        return OneOf(points);
    }

    void Step()
    {
        const int dice = random.bounded(100);
        if (dice < 62) {
            QTest::mouseClick(window, Qt::LeftButton, {}, AControl());
        } else if (dice < 70) {
            // The same as a long press, without its wait.
            QTest::mouseClick(window, Qt::RightButton, {}, AControl());
        } else if (dice < 80) {
            const QPoint from = dice < 75 ? QPoint(2, window->height() / 2) : AControl();
            Drag(from, Anywhere());
        } else if (dice < 88) {
            for (const QChar character : OneOf(QStringList {"an", "o'", "85", "-1", "%", "ü"})) {
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
            }
            Press(dice < 84 ? Qt::Key_Return : Qt::Key_Space);
        } else if (dice < 98) {
            Back();
        } else {
            Resize(OneOf(QList<QSize> {{360, 640}, {412, 892}, {892, 412}, {1280, 800}}));
        }
        QTest::qWait(stepMs);
        Idle();
    }

    void ExpectBackToLeadHome()
    {
        constexpr int morePressesThanScreens = 40;
        for (int press = 0; press < morePressesThanScreens; ++press) {
            Back();
        }
        ASSERT_TRUE(scene->shell.home.Home().IsShown());
        Settle();
        // Nothing is left lying over it.
        Tap("home > leading");
        Reveal("sideMenu");
        Back();
    }

    static constexpr int stepMs = 60;
    QRandomGenerator random {static_cast<quint32>(Option("WALK_SEED", 1))};
    NoBrowser browser;
};

TEST_F(RandomWalk, NothingCrashesWarnsOrBlocksAndBackAlwaysLeadsHome)
{
    constexpr int stepsBetweenChecks = 50;
    const auto requestsUntilFailure = std::make_shared<std::atomic_int>(-1'000'000);
    serverFails = [requestsUntilFailure] {
        const int request = ++*requestsUntilFailure;
        return request > 0 && request % 5 == 0;
    };
    Launch();
    *requestsUntilFailure = 0;
    for (int step = 1; step <= Option("WALK_STEPS", 300) && !HasFailure(); ++step) {
        Step();
        if (step % stepsBetweenChecks == 0) {
            ExpectBackToLeadHome();
        }
    }
    if (!HasFailure()) {
        ExpectBackToLeadHome();
    }
}

} // namespace
} // namespace tarnix

#include "RandomWalk.moc"
