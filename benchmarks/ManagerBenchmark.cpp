#include "Application.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// Reads every manager and builds the first page of rows on the open screen.
void SearchAllManagers(benchmark::State& state)
{
    constexpr int settleMs = 500;
    Application application;
    ManagerResults& results = application.scene->managers.Results();
    results.HomeScreenManagerNameSearch("");
    QTest::qWait(settleMs);
    for ([[maybe_unused]] auto round : state) {
        results.StringBuilder();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["managers"] = results.ResultCount();
}
BENCHMARK(SearchAllManagers)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
