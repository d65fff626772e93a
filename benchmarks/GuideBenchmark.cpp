#include "Application.h"
#include "StepWatch.h"
#include "support/WindowDriver.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVideoSink>
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace tarnix {
namespace {

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// A category of the guide, shown.
struct GuideApplication : Application {
    explicit GuideApplication(const QString& category = "matchControls")
    {
        driver.Drive(scene->Window());
        scene->shell.Menu().Listed(category)->Click();
        QTest::qWait(800);
    }

    void Close()
    {
        scene->shell.Navigation().BackButton();
        QTest::qWait(1800);
    }

    WindowDriver driver;
};

/// From a tap to the view up: its fade started, its texts and diagrams in place. Goal: 100 ms; the first opening,
/// which builds the view, is a counter.
void OpenEntryView(benchmark::State& state, const char* label, const char* shown)
{
    GuideApplication application;
    ControlButtonScript& entry = *application.scene->guide.Catalogue().EntryLabelled(label);
    bool first = true;
    for ([[maybe_unused]] auto round : state) {
        const double ms = Milliseconds([&] {
            entry.Press();
            application.driver.Find(shown);
        });
        state.SetIterationTime(ms / 1000);
        if (std::exchange(first, false)) {
            state.counters["firstMs"] = ms;
        }
        application.Close();
    }
}
BENCHMARK_CAPTURE(OpenEntryView, view, "Ground pass", "focusView > focusDiagram")
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void OpenSkillGroup(benchmark::State& state)
{
    GuideApplication application;
    ControlButtonScript& group = *application.scene->guide.Catalogue().EntryLabelled("Feints");
    bool first = true;
    for ([[maybe_unused]] auto round : state) {
        const double ms = Milliseconds([&] {
            group.Press();
            application.driver.Find("skillGroup > Side shift");
        });
        state.SetIterationTime(ms / 1000);
        if (std::exchange(first, false)) {
            state.counters["firstMs"] = ms;
        }
        application.Close();
    }
}
BENCHMARK(OpenSkillGroup)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A tab switch, which gives the list the other panel. Goal: one 16 ms frame.
void SwitchTab(benchmark::State& state)
{
    GuideApplication application;
    GuideController& guide = application.scene->guide.Controller();
    bool out = true;
    double slowest = 0;
    for ([[maybe_unused]] auto round : state) {
        const double ms = Milliseconds([&] {
            (out ? guide.OutPossessionButton() : guide.InPossessionButton())->PossessionButtonClicked();
            QCoreApplication::sendPostedEvents();
        });
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
        out = !out;
        QTest::qWait(100);
    }
    state.counters["slowestMs"] = slowest;
}
BENCHMARK(SwitchTab)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A step of the general controls' pager to its next page, with the title that follows it. Goal: one 16 ms frame.
void TurnPage(benchmark::State& state)
{
    GuideApplication application("generalControls");
    QQuickItem& pager = application.driver.Find("pager");
    const int pages = pager.property("count").toInt();
    int page = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto round : state) {
        page = (page + 1) % pages;
        const double ms = Milliseconds([&] {
            pager.setProperty("currentIndex", page);
            QCoreApplication::sendPostedEvents();
        });
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
        QTest::qWait(400);
    }
    state.counters["slowestMs"] = slowest;
}
BENCHMARK(TurnPage)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frames of `window` and the interface thread's steps over `milliseconds` of a running event loop, as a user's
/// window runs it. A frame is late by the time from the animation step that changed the picture to the frame's swap;
/// `changed` tells after each step whether it changed the picture, every step does without it. The window draws only
/// what changed, so the gaps between its frames say nothing of a late one while its picture rests.
struct FrameGaps {
    FrameGaps(QQuickWindow& window, int milliseconds, const std::function<bool()>& changed = {})
    {
        QElapsedTimer clock;
        clock.start();
        // Written by the interface thread's steps, read as the render thread swaps: the first change not yet drawn,
        // and the time at which the frame being drawn took the scene.
        std::atomic<qint64> unshown = -1;
        std::atomic<qint64> taken = -1;
        const auto stepping = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
            if (qint64 none = -1; !changed || changed()) {
                unshown.compare_exchange_strong(none, clock.nsecsElapsed());
            }
        });
        const auto taking = QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [&] { taken = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        QElapsedTimer gap;
        const auto counting = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                if (frames++ > 0) {
                    slowestMs = std::max(slowestMs, static_cast<double>(gap.nsecsElapsed()) / 1e6);
                }
                gap.start();
                if (const qint64 since = unshown; since >= 0 && since <= taken) {
                    lateMs = std::max(lateMs, static_cast<double>(clock.nsecsElapsed() - since) / 1e6);
                    unshown = -1;
                }
            },
            Qt::DirectConnection);
        StepWatch steps;
        QEventLoop events;
        QTimer::singleShot(milliseconds, &events, &QEventLoop::quit);
        events.exec();
        QObject::disconnect(counting);
        QObject::disconnect(taking);
        QObject::disconnect(stepping);
        longestStepRunMs = steps.Longest(&StepWatch::Step::runMilliseconds);
    }

    int frames = 0;
    double slowestMs = 0;
    double lateMs = 0;
    double longestStepRunMs = 0;
};

/// The frames while a view plays its animations, and the frames drawn once it has closed, over a category without the
/// tabs, whose marked one pulses. Goals: no frame later than 16 ms after the step that changed its picture
/// (`slowestLateMs`), and no frames once closed. The drawn controls change only as a press starts or ends, so a clip
/// draws few frames (`playingFrames`) and their gaps (`slowestGapMs`) are the time between presses. The interface
/// thread's longest step while it plays, in its own time (`longestStepRunMs`), is stretched less by a loaded machine
/// than times on the clock; `floorLateMs` and `floorGapMs` are those of a bare window of the same size playing one
/// animation, in the same run, whose every step changes its picture.
void PlayAndRest(benchmark::State& state)
{
    GuideApplication application("dribblingSkills");
    QQuickWindow& window = application.scene->Window();
    for ([[maybe_unused]] auto round : state) {
        application.scene->guide.Catalogue().EntryLabelled("Quick step-over")->Press();
        QTest::qWait(1200);
        // Each clock of presses tells of a change of the controls it lights.
        std::vector<std::unique_ptr<QSignalSpy>> presses;
        for (const char* animation : {"padAnimation", "touchAnimation"}) {
            for (QQuickItem* shown : application.driver.FindAll(animation)) {
                for (QObject* clock : shown->findChildren<QObject*>("pressClock", Qt::FindDirectChildrenOnly)) {
                    presses.push_back(std::make_unique<QSignalSpy>(clock, SIGNAL(heldChanged())));
                }
            }
        }
        if (presses.empty()) {
            state.SkipWithError("the entry shows no clock of presses");
            return;
        }
        qsizetype seen = 0;
        const FrameGaps playing(window, 2000, [&] {
            qsizetype now = 0;
            for (const auto& spy : presses) {
                now += spy->count();
            }
            return std::exchange(seen, now) != now;
        });
        state.counters["playingFrames"] = playing.frames;
        state.counters["slowestGapMs"] = playing.slowestMs;
        state.counters["slowestLateMs"] = playing.lateMs;
        state.counters["longestStepRunMs"] = playing.longestStepRunMs;
        application.Close();
        state.counters["closedFrames"] = FrameGaps(window, 2000).frames;
        state.SetIterationTime(playing.lateMs / 1000);
    }
    QQmlApplicationEngine engine;
    engine.loadData(QString(R"(import QtQuick
        Window {
            width: %1; height: %2; visible: true
            Rectangle {
                width: 40; height: 40; color: "teal"
                NumberAnimation on x { from: 0; to: 300; duration: 1000; loops: Animation.Infinite }
            }
        })")
                        .arg(window.width())
                        .arg(window.height())
                        .toUtf8());
    auto& bare = *qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    QTest::qWait(500);
    const FrameGaps floor(bare, 2000);
    state.counters["floorGapMs"] = floor.slowestMs;
    state.counters["floorLateMs"] = floor.lateMs;
}
BENCHMARK(PlayAndRest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From a tap to the first frame of a clip. Goals: 300 ms for one from the bundle; for a streamed one 300 ms after its
/// first bytes, of which this figure, from the tap, is an upper bound.
void FirstVideoFrame(benchmark::State& state, bool bundled)
{
    GuideApplication application;
    Scene& scene = *application.scene;
    if (bundled) {
        scene.guide.VideoDownloader().DownloadVideosButton();
        scene.services.loop.RunUntil([&] { return scene.guide.VideoDownloader().VideosDownloaded(); });
    }
    for ([[maybe_unused]] auto round : state) {
        QElapsedTimer timer;
        timer.start();
        scene.guide.Catalogue().EntryLabelled(bundled ? "Lofted pass" : "First touch")->Press();
        auto* sink = application.driver.Find("focusVideo").property("videoSink").value<QVideoSink*>();
        double ms = 0;
        const auto first = QObject::connect(sink, &QVideoSink::videoFrameChanged, [&] {
            if (ms == 0) {
                ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            }
        });
        scene.services.loop.RunUntil([&] { return ms > 0; }, std::chrono::seconds(10));
        QObject::disconnect(first);
        state.SetIterationTime(ms / 1000);
        application.Close();
    }
}
BENCHMARK_CAPTURE(FirstVideoFrame, streamed, false)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstVideoFrame, bundled, true)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
