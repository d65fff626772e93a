#include "Application.h"
#include "FreshProcess.h"
#include "HeavyScreens.h"
#include "ScriptCollections.h"
#include "support/WindowDriver.h"
#include "tools/sample_content/Season.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <malloc.h>
#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace tarnix {
namespace {

/// A line of this process's status, such as "VmRSS".
double Megabytes(const QString& field)
{
    return QRegularExpression(field + R"(:\s*(\d+))").match(ReadFile("/proc/self/status")).captured(1).toDouble()
        / 1024;
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void OpenEveryScreen(Scene& scene, const std::function<void(CatergoryButtonScript&)>& open)
{
    for (const QVariant& group : scene.shell.Menu().Groups()) {
        for (QObject* entry : group.toMap()["buttons"].value<QList<QObject*>>()) {
            if (auto& button = *qobject_cast<CatergoryButtonScript*>(entry); button.setup.name != "liveUpdate") {
                open(button);
                QTest::qWait(700);
            }
        }
    }
}

/// A new process's time to its first frame, its wait for the content after it, and its peak memory: once home is
/// filled and, at the end, once every screen has been open. The frame counts from the moment it is swapped; the
/// interface thread handles the events queued behind it, among them the application's own work of that frame, within
/// `frameHandledMs` after it.
struct FreshStart {
    double firstFrameMs = 0;
    double frameHandledMs = 0;
    double homeFilledMs = 0;
    double homePeakMB = 0;
    double peakMB = 0;
};

FreshStart StartProcess(const QStringList& arguments)
{
    QProcess process;
    FreshStart start;
    start.firstFrameMs = Milliseconds([&] {
        process.start(QCoreApplication::applicationFilePath(), QStringList(freshProcessOption.data()) + arguments);
        process.waitForReadyRead();
    });
    process.waitForFinished(-1);
    const QByteArrayList report = process.readAll().simplified().split(' ');
    start.frameHandledMs = report.value(1).toDouble();
    start.homeFilledMs = report.value(2).toDouble();
    start.homePeakMB = report.value(3).toDouble();
    start.peakMB = report.value(4).toDouble();
    return start;
}

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    const std::size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

/// Each round starts the application and an empty Qt Quick Controls window, the floor, one after the other, the
/// first of them in turn, and takes the ratio of their first frames. Goals: a median ratio within 1.3 (`times`, with
/// the lowest and highest of the rounds beside it); home filled within 150 ms after the first frame, its fixed waits
/// skipped (`frameHandledMs` tells how much of that the frame's own events take); and a peak within 1.8 times the
/// floor's at home, two seconds after it is filled (`homePeakTimes`), and within 2.2 times once every screen of the
/// menu and every heavy screen has been open (`peakTimes`). Times are medians, peaks the highest.
void FirstFrame(benchmark::State& state)
{
    Application installed;
    installed.scene.reset();
    const QStringList arguments {installed.folder.path(), installed.server.Address()};
    std::vector<double> ratios;
    std::vector<double> firstFrames;
    std::vector<double> floors;
    std::vector<double> homeFills;
    std::vector<double> framesHandled;
    FreshStart application;
    double floorPeakMB = 0;
    for ([[maybe_unused]] auto round : state) {
        const bool floorFirst = ratios.size() % 2 == 1;
        const FreshStart before = StartProcess(floorFirst ? QStringList() : arguments);
        const FreshStart after = StartProcess(floorFirst ? arguments : QStringList());
        const FreshStart& started = floorFirst ? after : before;
        const FreshStart& empty = floorFirst ? before : after;
        state.SetIterationTime(started.firstFrameMs / 1000);
        ratios.push_back(started.firstFrameMs / empty.firstFrameMs);
        firstFrames.push_back(started.firstFrameMs);
        floors.push_back(empty.firstFrameMs);
        homeFills.push_back(started.homeFilledMs);
        framesHandled.push_back(started.frameHandledMs);
        application.homePeakMB = std::max(application.homePeakMB, started.homePeakMB);
        application.peakMB = std::max(application.peakMB, started.peakMB);
        floorPeakMB = std::max(floorPeakMB, empty.peakMB);
    }
    state.counters["firstFrameMs"] = Median(firstFrames);
    state.counters["floorMs"] = Median(floors);
    state.counters["times"] = Median(ratios);
    state.counters["timesLowest"] = std::ranges::min(ratios);
    state.counters["timesHighest"] = std::ranges::max(ratios);
    state.counters["homeFilledMs"] = Median(homeFills);
    state.counters["frameHandledMs"] = Median(framesHandled);
    state.counters["homePeakMB"] = application.homePeakMB;
    state.counters["peakMB"] = application.peakMB;
    state.counters["floorPeakMB"] = floorPeakMB;
    state.counters["homePeakTimes"] = application.homePeakMB / floorPeakMB;
    state.counters["peakTimes"] = application.peakMB / floorPeakMB;
}
BENCHMARK(FirstFrame)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Resident megabytes of the files of this process's fonts, as far as they have been read.
double FontMegabytes()
{
    static const QRegularExpression font(R"(\.(otf|ttf|ttc|woff2?)$)");
    double kilobytes = 0;
    bool inFont = false;
    for (const QString line : ReadFile("/proc/self/smaps").split('\n')) {
        if (!line.isEmpty() && !line.front().isUpper()) {
            inFont = font.match(line.trimmed()).hasMatch();
        } else if (inFont && line.startsWith("Rss:")) {
            kilobytes += line.mid(4).trimmed().split(' ').value(0).toDouble();
        }
    }
    return kilobytes / 1024;
}

/// Where the memory goes, at home two seconds after the start (`home…`), with the list of every standard card open
/// (`cardList…`) and once every screen of the menu and every heavy screen has been open (`tour…`): what is resident,
/// what the allocator holds, the fonts' files, SQLite (with its page caches), the script engine's heap and what of it
/// is alive after a collection, and the decoded pictures.
void MemoryShares(benchmark::State& state)
{
    ScriptCollections collections;
    Application application;
    Scene& scene = *application.scene;
    const auto report = [&](const std::string& when) {
        qmlEngine(&scene.Window())->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        state.counters[when + "ResidentMB"] = Megabytes("VmRSS");
        state.counters[when + "AllocatedMB"] = static_cast<double>(mallinfo2().uordblks) / 1e6;
        state.counters[when + "FontsMB"] = FontMegabytes();
        state.counters[when + "SqliteMB"] = static_cast<double>(sqlite3_memory_used()) / 1e6;
        if (!collections.Collections().empty()) {
            state.counters[when + "ScriptHeapMB"] = collections.Collections().back().heapBytes / 1e6;
            state.counters[when + "ScriptLiveMB"] = collections.Collections().back().usedBytesAfter / 1e6;
        }
        state.counters[when + "PicturesMB"] = static_cast<double>(scene.services.pictures.MemoryBytes()) / 1e6;
    };
    for ([[maybe_unused]] auto round : state) {
        QTest::qWait(2000);
        report("home");
        scene.shell.Menu().Listed("standardPlayers")->Click();
        QTest::qWait(1500);
        report("cardList");
        OpenEveryScreen(scene, &CatergoryButtonScript::Click);
        for (const HeavyScreen& screen : heavyScreens) {
            screen.open(scene);
            QTest::qWait(1000);
        }
        report("tour");
    }
    state.counters["sqlitePeakMB"] = static_cast<double>(sqlite3_memory_highwater(0)) / 1e6;
    state.counters["peakMB"] = Megabytes("VmHWM");
}
BENCHMARK(MemoryShares)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first opening builds a screen's QML. Goal: 100 ms for the slowest. Each screen's own figure is a counter.
void OpenEveryScreenOfTheMenu(benchmark::State& state)
{
    Application application;
    for ([[maybe_unused]] auto round : state) {
        double slowest = 0;
        OpenEveryScreen(*application.scene, [&](CatergoryButtonScript& button) {
            const double ms = Milliseconds([&] { button.Click(); });
            double& screen = state.counters[button.setup.name.toStdString()].value;
            screen = std::max(screen, ms);
            if (ms > slowest) {
                slowest = ms;
                state.SetLabel(button.setup.name.toStdString());
            }
        });
        // The manual time adds up every call within a round, so it is given once.
        state.SetIterationTime(slowest / 1000);
    }
}
BENCHMARK(OpenEveryScreenOfTheMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The interface thread's share of a frame of a quick fling, without the drawing. Goal: 16 ms for the slowest.
void ScrollStep(benchmark::State& state, const QString& list, void (*open)(Scene&))
{
    constexpr int pixelsPerFrame = 24;
    Application application;
    open(*application.scene);
    QTest::qWait(1500);
    WindowDriver driver;
    driver.Drive(application.scene->Window());
    QQuickItem& view = driver.Find(list);
    double slowest = 0;
    for ([[maybe_unused]] auto round : state) {
        const double ms
            = Milliseconds([&] { view.setProperty("contentY", view.property("contentY").toReal() + pixelsPerFrame); });
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
        QTest::qWait(16);
    }
    state.counters["slowestMs"] = slowest;
}
BENCHMARK_CAPTURE(ScrollStep, results, "rows", [](Scene& scene) { scene.search.Search().StringBuilderForButtons(); })
    ->Iterations(28)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollStep, grid, "grid", [](Scene& scene) { scene.grid.Categories().ShowOSANewPlayers(); })
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The interface thread's share of a frame of a slider drag, from one end to the other and back, without the drawing.
/// Goal: 16 ms for the slowest.
void SlideStep(benchmark::State& state, const QString& slider, void (*open)(Scene&, WindowDriver&))
{
    constexpr int steps = 40;
    Application application;
    WindowDriver driver;
    driver.Drive(application.scene->Window());
    open(*application.scene, driver);
    QTest::qWait(1500);
    const QQuickItem& item = driver.Reveal(slider);
    const auto at = [&](int step) {
        const qreal fraction = 0.05 + 0.9 * std::abs(step % (2 * steps) - steps) / steps;
        return item.mapToScene({fraction * item.width(), item.height() / 2}).toPoint();
    };
    QQuickWindow* window = &application.scene->Window();
    int step = steps;
    QTest::mousePress(window, Qt::LeftButton, {}, at(step));
    double slowest = 0;
    for ([[maybe_unused]] auto round : state) {
        const QPoint point = at(++step);
        const double ms = Milliseconds([&] { QTest::mouseMove(window, point); });
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
        QTest::qWait(16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(step));
    state.counters["slowestMs"] = slowest;
}
BENCHMARK_CAPTURE(SlideStep, level, "levelSlider",
    [](Scene& scene, WindowDriver&) { scene.shell.Controller().OpenPlayer({landmarks::striker}); })
    ->Iterations(160)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlideStep, training, "groupSlider",
    [](Scene& scene, WindowDriver& driver) {
        scene.shell.Controller().OpenPlayer({landmarks::striker});
        driver.Tap("MAX LEVEL");
        driver.Tap("group0");
    })
    ->Iterations(160)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlideStep, search, "Finishing > range",
    [](Scene&, WindowDriver& driver) {
        driver.Tap("playersShortcut");
        driver.Tap("abilities > menuButton");
    })
    ->Iterations(160)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlideStep, grid, "rangeSlider",
    [](Scene& scene, WindowDriver& driver) {
        scene.grid.Categories().ShowOSANewPlayers();
        driver.Tap("filters");
        driver.Tap("gridFilters > Age");
    })
    ->Iterations(160)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double ProcessCpuMilliseconds()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Goal: no frames, and under 1% of a core (`corePercent`), over three seconds of rest.
void AtRest(benchmark::State& state, void (*prepare)(Scene&))
{
    constexpr int restMs = 3000;
    Application application;
    prepare(*application.scene);
    QTest::qWait(4000);
    int frames = 0;
    QEventLoop events;
    QObject::connect(&application.scene->Window(), &QQuickWindow::frameSwapped, &events, [&] { ++frames; });
    double cpuMs = 0;
    for ([[maybe_unused]] auto round : state) {
        const double start = ProcessCpuMilliseconds();
        QTimer::singleShot(restMs, &events, &QEventLoop::quit);
        events.exec();
        cpuMs += ProcessCpuMilliseconds() - start;
    }
    state.counters["frames"] = frames;
    state.counters["corePercent"] = 100 * cpuMs / restMs / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(AtRest, player, [](Scene& scene) { scene.shell.Controller().OpenPlayer({landmarks::striker}); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Each screen closed by the back key, which leads home, where the news turn by themselves; then a player's screen.
BENCHMARK_CAPTURE(AtRest, afterHeavyScreens,
    [](Scene& scene) {
        for (const HeavyScreen& screen : heavyScreens) {
            screen.open(scene);
            QTest::qWait(1000);
            for (int step = 0; step < 5 && scene.shell.Navigation().GetCurrentScreen(); ++step) {
                scene.shell.Navigation().BackButton();
                QTest::qWait(300);
            }
        }
        scene.shell.Controller().OpenPlayer({landmarks::striker});
    })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Goal: memory stays flat, once as many players have filled the picture cache.
void OpenPlayersInTurn(benchmark::State& state)
{
    Application application;
    const auto ids = application.scene->data.Players().Identifiers(PlayerSource::Main, " LIMIT 1000");
    auto next = ids.begin();
    const auto open = [&] {
        application.scene->shell.Controller().OpenPlayer({*next++});
        QTest::qWait(15);
    };
    while (ids.end() - next > state.max_iterations) {
        open();
    }
    const double before = Megabytes("VmRSS");
    for ([[maybe_unused]] auto round : state) {
        open();
    }
    state.counters["growthMB"] = Megabytes("VmRSS") - before;
}
BENCHMARK(OpenPlayersInTurn)->Iterations(500)->Unit(benchmark::kMillisecond);

/// Tells the benchmark of the window's first frame as it is swapped, on the thread that swaps it, and returns once the
/// interface thread has handled the events queued until then, with a timer started at the swap.
QElapsedTimer ReportFirstFrame(QQuickWindow& window)
{
    QElapsedTimer sinceFrame;
    std::once_flag reported;
    QEventLoop events;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &events,
        [&] {
            std::call_once(reported, [&] {
                sinceFrame.start();
                std::cout << "frame" << std::endl;
                QMetaObject::invokeMethod(&events, &QEventLoop::quit, Qt::QueuedConnection);
            });
        },
        Qt::DirectConnection);
    events.exec();
    return sinceFrame;
}

} // namespace

int RunFreshProcess(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    double frameHandledMs = 0;
    double homeFilledMs = 0;
    double homePeakMB = 0;
    if (const QStringList arguments = QCoreApplication::arguments().mid(2); arguments.isEmpty()) {
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick.Controls\nApplicationWindow { width: 412; height: 892; visible: true }");
        ReportFirstFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)));
    } else {
        const Options options {.dataDir = arguments[0], .endpoints = {{"content", arguments[1]}}};
        Services services(options);
        Scene scene(services, options);
        const QElapsedTimer sinceFrame = ReportFirstFrame(scene.Window());
        frameHandledMs = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e6;
        services.loop.RunUntil([&] { return !scene.update.Panel().shown; });
        homeFilledMs = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e6;
        QTest::qWait(2000);
        homePeakMB = Megabytes("VmHWM");
        OpenEveryScreen(scene, &CatergoryButtonScript::Click);
        for (const HeavyScreen& screen : heavyScreens) {
            screen.open(scene);
            QTest::qWait(1000);
        }
    }
    std::cout << frameHandledMs << ' ' << homeFilledMs << ' ' << homePeakMB << ' ' << Megabytes("VmHWM") << std::endl;
    return EXIT_SUCCESS;
}

} // namespace tarnix
