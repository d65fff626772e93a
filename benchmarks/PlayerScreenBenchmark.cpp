#include "Application.h"

#include "tools/sample_content/Season.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// Opens the player screen once, so that the figures below include the bindings of its QML.
void WarmUp(Application& application)
{
    constexpr int settleMs = 1500;
    application.scene->shell.Controller().OpenPlayer({landmarks::striker});
    QTest::qWait(settleMs);
}

/// Goal: at most 10 ms.
void OpenAPlayer(benchmark::State& state)
{
    Application application;
    WarmUp(application);
    PlayerId id = landmarks::striker;
    for ([[maybe_unused]] auto round : state) {
        application.scene->shell.Controller().OpenPlayer({++id});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(OpenAPlayer)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Goal: at most 1 ms.
void MoveATrainingSlider(benchmark::State& state)
{
    Application application;
    WarmUp(application);
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        application.scene->playerScreens.Player().Card()->SetGroup(0, ++step % 10);
    }
}
BENCHMARK(MoveATrainingSlider)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
