#include "Application.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

/// Opens the grid once, on a list that holds every card, and gives its view.
QQuickItem& OpenGridOfAllCards(Application& application)
{
    constexpr int settleMs = 1500;
    application.scene->data.Databases().player.Execute("UPDATE `player export` SET New = 1");
    application.scene->grid.Categories().ShowOSANewPlayers();
    QTest::qWait(settleMs);
    WindowDriver driver;
    driver.Drive(application.scene->Window());
    return driver.Find("grid");
}

/// From the press to the first cards, without the fixed wait. Goal: at most 100 ms.
void OpenAGridOfEveryCard(benchmark::State& state)
{
    Application application;
    QQuickItem& view = OpenGridOfAllCards(application);
    for ([[maybe_unused]] auto round : state) {
        application.scene->grid.Categories().ShowOSANewPlayers();
        application.services.loop.Skip(500ms);
        QMetaObject::invokeMethod(&view, "forceLayout");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["cards"] = view.property("count").toInt();
}
BENCHMARK(OpenAGridOfEveryCard)->Iterations(20)->Unit(benchmark::kMillisecond);

/// One screenful a round. Goal: neither the views nor the heap grow once the picture cache is full.
void ScrollTheGrid(benchmark::State& state)
{
    Application application;
    QQuickItem& view = OpenGridOfAllCards(application);
    const auto scroll = [&] {
        view.setProperty("contentY", view.property("contentY").toReal() + view.height());
        QTest::qWait(1);
    };
    const auto heapMb = [] { return static_cast<double>(mallinfo2().uordblks) / 1e6; };
    for (benchmark::IterationCount round = 0; round < state.max_iterations; ++round) {
        scroll();
    }
    const double before = heapMb();
    for ([[maybe_unused]] auto round : state) {
        scroll();
    }
    state.counters["heapGrowthMB"] = heapMb() - before;
    state.counters["views"]
        = static_cast<double>(view.property("contentItem").value<QQuickItem*>()->childItems().size());
}
BENCHMARK(ScrollTheGrid)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
