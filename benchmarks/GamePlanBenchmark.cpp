#include "Application.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace tarnix {
namespace {

/// Goal: 1 ms mean and 2 ms worst for one step of 22 trees, the lines and the crowd, while both sides run between
/// shapes. The worst step is reported as `worst_ms`.
void GamePlanStep(benchmark::State& state)
{
    FrameLoop loop(FrameLoop::FrozenClock());
    const GamePlanSimulation::Trees trees = GamePlanSimulation::LoadShippedTrees();
    GamePlanSimulation plan(loop, trees);
    SquadStarters squad;
    QList<QPointF> opposition;
    const std::array<std::tuple<int, float, float>, teamSize> lineup = {{{0, 2, 50}, {1, 12, 38}, {1, 12, 62},
        {2, 14, 12}, {3, 14, 88}, {5, 27, 38}, {5, 27, 62}, {6, 30, 12}, {7, 30, 88}, {12, 44, 40}, {12, 44, 60}}};
    for (int i = 0; i < teamSize; ++i) {
        const auto [position, x, y] = lineup[i];
        squad.starters[i] = {position, 0, "", QPointF(x, y)};
        opposition.prepend(QPointF(x, y));
        plan.field.Team(Side::Own)[i].tree->Variables().Set("positionInt", position);
        plan.field.Team(Side::Opponent)[teamSize - 1 - i].tree->Variables().Set("positionInt", position);
    }
    plan.pitchCoordinatesScript.SetAllNeutralPositions(squad);
    plan.pitchCoordinatesScript.SetAllOpponentNeutralPositions(opposition);
    double worst = 0;
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        // A new shape every two seconds keeps every figure running.
        if (step++ % 120 == 0) {
            (step / 120) % 2 ? plan.tacticsAttackDefence.Defend() : plan.tacticsAttackDefence.Attack();
        }
        const auto start = std::chrono::steady_clock::now();
        plan.Step(1.0F / 60);
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(GamePlanStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// Milliseconds from `action` to the next picture on screen.
double UntilNextFrame(QQuickWindow& window, const std::function<void()>& action)
{
    bool drawn = false;
    const QMetaObject::Connection connection
        = QObject::connect(&window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    action();
    while (!drawn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(connection);
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Goal: the first opening's first frame within 1 s (`first_ms`), later ones within 150 ms (the time per round).
void OpenGamePlan(benchmark::State& state)
{
    Application application;
    QQuickWindow& window = application.scene->Window();
    CatergoryButtonScript& gamePlan = application.scene->gamePlan.Button();
    CatergoryButtonScript& home = application.scene->managers.SearchButton();
    state.counters["first_ms"] = UntilNextFrame(window, [&] { gamePlan.Click(); });
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        UntilNextFrame(window, [&] { home.Click(); });
        state.ResumeTiming();
        UntilNextFrame(window, [&] { gamePlan.Click(); });
    }
}
BENCHMARK(OpenGamePlan)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Milliseconds of CPU that the drawing's threads have spent so far: the render thread, and the software renderer's
/// rasteriser threads, which share out the view's tiles.
struct DrawingCpu {
    double render = 0;
    double rasteriser = 0;
};

DrawingCpu DrawingCpuSoFar()
{
    DrawingCpu spent;
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/self/task/" + thread + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The thread's name stands in brackets; its user and system time are the 12th and 13th fields after them.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        const QByteArray name = line.mid(open + 1, close - open - 1);
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13) {
            continue;
        }
        const double ms = (fields[11].toDouble() + fields[12].toDouble()) * msPerTick;
        if (name == "QSGRenderThread") {
            spent.render += ms;
        } else if (name.startsWith("llvmpipe")) {
            spent.rasteriser += ms;
        }
    }
    return spent;
}

/// Milliseconds of the floor's frame, once it has run.
double floorFrameMs = 0;

/// Goal: a frame within 1.5 times the floor's while both sides run, upright (412 x 892) and on its side (892 x 412),
/// from above and from the side (the third argument 1), reported as `x_floor`. The floor is the same screen upright
/// with its stadium hidden, which leaves the drawing of the window itself; it runs first. The CPU column is the whole
/// process's, render and rasteriser threads included, which a loaded machine stretches less than the clock; of it, a
/// frame's share of the render thread is `render_ms` and of the rasteriser threads together `raster_ms`, so that a
/// change shows which side of the drawing it spares.
void GamePlanFrames(benchmark::State& state, bool stadiumShown)
{
    Application application;
    QQuickWindow& window = application.scene->Window();
    window.resize(int(state.range(0)), int(state.range(1)));
    GameplanManager& plan = application.scene->gamePlan.Gameplan();
    application.scene->gamePlan.Button().Click();
    WindowDriver driver;
    driver.Drive(window);
    driver.Find("stadiumView").setVisible(stadiumShown);
    if (state.range(2) != 0) {
        plan.CameraToggle();
        while (plan.Camera()->IsMoving()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    int frame = 0;
    double total = 0;
    const DrawingCpu before = DrawingCpuSoFar();
    for ([[maybe_unused]] auto round : state) {
        if (frame++ % 60 == 0) {
            (frame / 60) % 2 ? plan.Defend() : plan.Attack();
        }
        // A settled pitch draws nothing more; this measures the drawing of one frame of it.
        total += UntilNextFrame(window, [&window] { window.update(); });
    }
    const double mean = total / frame;
    const DrawingCpu after = DrawingCpuSoFar();
    state.counters["render_ms"] = (after.render - before.render) / frame;
    state.counters["raster_ms"] = (after.rasteriser - before.rasteriser) / frame;
    if (!stadiumShown) {
        floorFrameMs = mean;
    } else if (floorFrameMs > 0) {
        state.counters["x_floor"] = mean / floorFrameMs;
    }
}
BENCHMARK_CAPTURE(GamePlanFrames, floor, false)
    ->Args({412, 892, 0})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GamePlanFrames, stadium, true)
    ->Args({412, 892, 0})
    ->Args({892, 412, 0})
    ->Args({412, 892, 1})
    ->Args({892, 412, 1})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
