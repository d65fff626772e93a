#include "Application.h"
#include "support/WindowDriver.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace tarnix {
namespace {

constexpr int firstClub = 101;
constexpr int clubsVisited = 300;

/// Waits for the next picture, and gives how long that took.
double UntilDrawn(QQuickWindow& window, const std::function<void()>& work)
{
    QEventLoop events;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &events, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    work();
    window.requestUpdate();
    events.exec();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// The three queries of a club alone, the floor of the next figure.
void ReadAClub(benchmark::State& state)
{
    Application application;
    int club = firstClub;
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(application.scene->teams.Query().GetTeamInfo(firstClub + club++ % clubsVisited));
    }
}
BENCHMARK(ReadAClub)->Iterations(clubsVisited)->Unit(benchmark::kMillisecond);

/// From a tap to the filled team model. Goal: 10 ms, and at most twice `ReadAClub`.
void FillTheTeamModel(benchmark::State& state)
{
    Application application;
    TeamFocusedScreen& team = application.scene->teams.Team();
    int club = firstClub;
    for ([[maybe_unused]] auto round : state) {
        team.ShowTeamInfo(firstClub + club++ % clubsVisited);
    }
}
BENCHMARK(FillTheTeamModel)->Iterations(clubsVisited)->Unit(benchmark::kMillisecond);

/// The model's own share of the figure above: a club read already is shown.
void ShowAReadClub(benchmark::State& state)
{
    Application application;
    std::vector<TeamInfo> clubs;
    for (int club = firstClub; club < firstClub + clubsVisited; ++club) {
        clubs.push_back(application.scene->teams.Query().GetTeamInfo(club).value());
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto round : state) {
        application.scene->teams.Team().ShowTeamFocusScreen(clubs[next++ % clubs.size()]);
    }
}
BENCHMARK(ShowAReadClub)->Iterations(clubsVisited)->Unit(benchmark::kMillisecond);

/// From a tap to the drawn team screen, once its QML is built. Goal: 100 ms.
void DrawAClub(benchmark::State& state)
{
    Application application;
    Scene& scene = *application.scene;
    scene.teams.Team().ShowTeamInfo(firstClub);
    QTest::qWait(1500);
    int club = firstClub;
    for ([[maybe_unused]] auto round : state) {
        state.SetIterationTime(UntilDrawn(scene.Window(), [&] { scene.teams.Team().ShowTeamInfo(++club); }) / 1000);
        QTest::qWait(300);
    }
}
BENCHMARK(DrawAClub)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The first opening of the globe. Goals: the buttons within 100 ms, the drawn globe within 300 ms; and at most 40 MB
/// more, given back once the screen is released.
void OpenTheGlobe(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        Application application;
        Scene& scene = *application.scene;
        QTest::qWait(1000);
        malloc_trim(0);
        const double before = ResidentMegabytes();
        GlobeLeaguesScreen& globe = scene.teams.Globe();
        QElapsedTimer timer;
        timer.start();
        const double buttons = UntilDrawn(scene.Window(), [&] { scene.teams.GlobeButton().Click(); });
        while (!globe.HasCountries()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        UntilDrawn(scene.Window(), [] {});
        const double drawn = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(drawn / 1000);
        QTest::qWait(1000);
        const double open = ResidentMegabytes();

        // A few other screens later the globe's view is let go of.
        int others = 0;
        for (const QVariant& group : scene.shell.Menu().Groups()) {
            for (QObject* entry : group.toMap()["buttons"].value<QList<QObject*>>()) {
                auto& button = *qobject_cast<CatergoryButtonScript*>(entry);
                if (others < 4 && &button != &scene.teams.GlobeButton() && button.setup.name != "liveUpdate") {
                    button.Click();
                    QTest::qWait(500);
                    ++others;
                }
            }
        }
        QTest::qWait(1000);
        malloc_trim(0);
        state.counters["released"] = globe.HasCountries() ? 0 : 1;
        state.counters["buttonsMs"] = buttons;
        state.counters["drawnMs"] = drawn;
        state.counters["addedMB"] = open - before;
        state.counters["keptMB"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(OpenTheGlobe)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The intervals between pictures while the globe flies and its clubs are added, at the window's size. Goal: none
/// above 16 ms. The floor is the same with the globe hidden.
void FlyAndList(benchmark::State& state, bool globeShown)
{
    Application application;
    Scene& scene = *application.scene;
    scene.teams.GlobeButton().Click();
    GlobeLeaguesScreen& globe = scene.teams.Globe();
    scene.services.loop.RunUntil([&] { return globe.HasCountries(); });
    QTest::qWait(1000);
    WindowDriver driver;
    driver.Drive(scene.Window());
    driver.Find("globe").setVisible(globeShown);
    std::vector<double> intervals;
    QElapsedTimer timer;
    QObject::connect(&scene.Window(), &QQuickWindow::frameSwapped, &scene.Window(), [&] {
        if (timer.isValid()) {
            intervals.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        timer.start();
    });
    int league = 0;
    for ([[maybe_unused]] auto round : state) {
        intervals.clear();
        timer.invalidate();
        globe.ShowLeague(league++ % globe.Leagues()->Count());
        QTest::qWait(800 + 20 * 120);
        const double slowest = intervals.empty() ? 0 : *std::ranges::max_element(intervals);
        state.SetIterationTime(slowest / 1000);
        state.counters["frames"] = static_cast<double>(intervals.size());
        state.counters["over16ms"]
            = static_cast<double>(std::ranges::count_if(intervals, [](double ms) { return ms > 16; }));
        if (!intervals.empty()) {
            std::ranges::sort(intervals);
            state.counters["medianMs"] = intervals[intervals.size() / 2];
        }
    }
}
BENCHMARK_CAPTURE(FlyAndList, globe, true)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FlyAndList, floor, false)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

/// On the globe, once a league's clubs are all there. Goal: no frames.
void GlobeAtRest(benchmark::State& state)
{
    Application application;
    Scene& scene = *application.scene;
    scene.teams.GlobeButton().Click();
    scene.teams.Globe().ShowLeague(0);
    QTest::qWait(6000);
    int frames = 0;
    QEventLoop events;
    QObject::connect(&scene.Window(), &QQuickWindow::frameSwapped, &events, [&] { ++frames; });
    for ([[maybe_unused]] auto round : state) {
        QTimer::singleShot(3000, &events, &QEventLoop::quit);
        events.exec();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(GlobeAtRest)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
