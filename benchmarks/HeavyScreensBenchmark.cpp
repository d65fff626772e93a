#include "Application.h"
#include "HeavyScreens.h"
#include "support/LiveObjects.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace tarnix {
namespace {

/// Resident megabytes once the script engine has collected its garbage and the allocator has given back its free
/// pages, so that what remains is what is still held.
double HeldMegabytes(const Scene& scene)
{
    if (QQmlEngine* engine = qmlEngine(&scene.Window())) {
        engine->collectGarbage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(ReadFile("/proc/self/status")).captured(1).toDouble() / 1024;
}

/// Megabytes in use in the allocator's arenas, on every thread.
double AllocatedMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// Opens a screen, lets it draw, and has its view released, 50 times. Goals: the memory that it takes is given back
/// (`openMB`, after the first opening), and the memory after 1, 10 and 50 openings stays flat. `keptObjects` counts
/// the objects alive after the last release beyond those alive after the first, and the label names the classes that
/// grew most. Of the growth from the first release to the last, `allocatedGrowthMB` is what the allocator has in use
/// (on every thread, the render thread's among it); the rest is mapped outside it.
void OpenAndRelease(benchmark::State& state, const HeavyScreen* screen)
{
    Application application;
    Scene& scene = *application.scene;
    // The other screens' QML is built once before the first figure.
    ReleaseEarlierScreens(scene);
    const double before = HeldMegabytes(scene);
    const LiveObjects live;
    std::map<QString, int> afterFirst;
    double allocatedAfterFirst = 0;
    int openings = 0;
    for ([[maybe_unused]] auto round : state) {
        screen->open(scene);
        QTest::qWait(700);
        if (openings == 0) {
            state.counters["openMB"] = HeldMegabytes(scene) - before;
        }
        ReleaseEarlierScreens(scene);
        if (const int count = ++openings; count == 1 || count == 10 || count == 50) {
            state.counters["after" + std::to_string(count) + "MB"] = HeldMegabytes(scene) - before;
        }
        if (openings == 1) {
            afterFirst = live.ByClass();
            allocatedAfterFirst = AllocatedMegabytes();
        }
    }
    const std::map<QString, int> afterLast = live.ByClass();
    state.counters["allocatedGrowthMB"] = AllocatedMegabytes() - allocatedAfterFirst;
    state.counters["keptObjects"] = LiveObjects::Total(afterLast) - LiveObjects::Total(afterFirst);
    state.SetLabel(LiveObjects::Growth(afterFirst, afterLast).toStdString());
    state.counters["beforeMB"] = before;
}

void RegisterOpenAndRelease()
{
    for (const HeavyScreen& screen : heavyScreens) {
        benchmark::RegisterBenchmark(("OpenAndRelease/" + std::string(screen.name)).c_str(), OpenAndRelease, &screen)
            ->Iterations(50)
            ->Unit(benchmark::kMillisecond);
    }
}
[[maybe_unused]] const bool registered = (RegisterOpenAndRelease(), true);

} // namespace
} // namespace tarnix
