/*
 * Times a gem search over the whole sample, from the call of Search until the finder reports its
 * players. The search goes on after Search returns, so the benchmark waits in an event loop that
 * the found signal ends. Wall-clock time is used because CPU time would leave the waits out.
 */
#include "SampleSet.h"
#include "data/UrlHelper.h"
#include "platform/DatabaseManager.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "search/finder/HiddenGemFinder.h"
#include "shell/popups/NotificationController.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// Goal: under a second. Every card is trained and kept, and the waits for frames are real.
void FindGemsAmongAllCards(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"));
    DatabaseManager database;
    database.Open(folder.filePath("db"));
    StoredSettings settings(folder.filePath("settings.ini"));
    const Terms terms(settings);
    const Endpoints endpoints;
    const UrlHelper urls(endpoints);
    FrameLoop loop;
    NotificationController toast(loop);
    HiddenGemFinderUI form(terms, database);
    HiddenGemFinder finder(loop, terms, database, urls, toast, form);
    form.categories.Toggle(0);
    form.autoAllocate.Choose(1);

    QEventLoop events;
    QObject::connect(&finder, &HiddenGemFinder::found, [&](const std::vector<Player>& players) {
        state.counters["cards"] = static_cast<double>(players.size());
        events.quit();
    });
    for ([[maybe_unused]] auto round : state) {
        finder.Search();
        // The signal has to come after this call: a quit before exec has no effect, and the wait
        // would then not end.
        events.exec();
    }
}
BENCHMARK(FindGemsAmongAllCards)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnix
