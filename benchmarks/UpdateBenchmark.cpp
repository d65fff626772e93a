/*
 * Measures the content update against a local server that answers from the sample set: a repeated
 * start, and a feed that sets level caps. `Installation` runs one full update as it is built, so
 * the timed rounds begin with that behind them.
 */
#include "SampleSet.h"

#include "app/Services.h"
#include "content/update/DirectoryCleaner.h"
#include "content/update/LiveUpdate.h"
#include "support/LoopbackServer.h"
#include "tools/sample_content/SampleContent.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

/// The content update on the benchmarks' sample set, with its first run behind it.
struct Installation {
    // The body runs once all the members below are built, so `Start` may use them.
    Installation() { Start(); }

    /// Runs an update to its end without its fixed waits.
    void Start()
    {
        update.Start();
        // Both must hold: the panel hidden and the update no longer busy.
        services.loop.RunUntil([this] { return !panel.shown && !update.IsBusy(); });
    }

    // Members are built in this order and destroyed in reverse: `services` needs the server's
    // address and the folder's path, and `update` refers to most of those above it.
    const QString set = SampleSet();
    LoopbackServer server {[this](const QString& path) {
        return LoopbackServer::Answer {SampleAnswer(set, server.Address(), path).value_or("")};
    }};
    QTemporaryDir folder;
    Services services {{.dataDir = folder.path(), .endpoints = {{"content", server.Address()}}}};
    DirectoryCleaner cleaner {services.folder};
    Databases databases;
    UpdatePanel panel;
    LiveUpdate update {{services.loop, services.folder, services.settings, services.web, cleaner}, services.endpoints,
        PlatformKind::Desktop, databases, panel};
};

void StartUpToDate(benchmark::State& state)
{
    Installation installation;
    for ([[maybe_unused]] auto round : state) {
        installation.Start();
    }
    // SQLite counts changed rows from the opening of the connection, not from the first timed
    // round.
    state.counters["rowsWritten"] = *installation.databases.player.QueryValue<int>("SELECT total_changes()");
}
BENCHMARK(StartUpToDate)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Goal: within 2 s beyond its fixed wait of 1 s, at the pace of the real frame loop.
void ApplyFeedOf2000Players(benchmark::State& state)
{
    Installation installation;
    QStringList entries;
    // Takes each rowid divisible by 15: with rowids 1 to 30'000 that makes 2000 players.
    for (const QString& id : installation.databases.player.QueryColumn<QString>(
             "SELECT PlayerID FROM `player export` WHERE rowid % 15 = 0")) {
        entries.append(QString(R"({"PlayerID": %1, "LevelCap": 44})").arg(id));
    }
    installation.server.Script(
        "/quorvel22/database/jsonupdate/players.json", {(R"({"players": [)" + entries.join(',') + "]}").toUtf8()});
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        TaskScope scope(installation.services.loop);
        scope.Start(installation.update.feeds.UpdateLevelCaps(2));
        // Handles events as they really arrive, so the fixed wait passes on the clock, unlike in
        // `Installation::Start`.
        while (scope.IsBusy()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // Takes the fixed second off: 1.4 s on the clock count as 0.4 s.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start - 1s).count());
    }
}
BENCHMARK(ApplyFeedOf2000Players)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
