/*
 * Times the training arithmetic for one card and the pass that edits a whole card database, the
 * latter beside a floor of plain SQLite statements. Both database benchmarks work on their own
 * copy in a temporary folder, so the shared sample set stays unchanged. The gap between pass and
 * floor shows what the editor adds to the bare reads and writes.
 */
#include "SampleSet.h"

#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "progression/CardTraining.h"
#include "support/TestCard.h"
#include "tools/table_builder/BulkWriting.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// Goal: under 20 microseconds.
void RecomputeOneDisplay(benchmark::State& state)
{
    CardTraining training(TestCard());
    training.MaxOut();
    training.condition = ConditionChoice::A;
    training.tps = highestTps;
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(training.Form());
    }
}
BENCHMARK(RecomputeOneDisplay)->Unit(benchmark::kMicrosecond);

/// Goal: linear, and at most three times its floor. Includes lending and dropping the indexes.
void EditFullDatabase(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"), static_cast<int>(state.range()));
    DatabaseManager database;
    database.Open(folder.filePath("db"));
    for ([[maybe_unused]] auto round : state) {
        // Brings the rows back to the same state before the clock starts, so that a round does not
        // find the results of the last one.
        database.Execute("UPDATE `player export` SET Overall = 0");
        const auto start = std::chrono::steady_clock::now();
        {
            // Lives only in this block, so its destructor runs before the clock is read and counts
            // in the figure; the editor, declared after it, is destroyed first.
            const BulkWriting bulk(database);
            Zuz22DatabaseEditor editor(database);
            if (!FrameLoop().Run(editor.EditFullDatabase(false)) || editor.failedPlayers > 0) {
                state.SkipWithError("the pass failed");
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EditFullDatabase)
    ->Arg(benchmarkCards / 10)
    ->Arg(benchmarkCards)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Bare SQLite reads and updates the same rows one by one, with an index and a write-ahead log.
void EditFullDatabaseFloor(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"));
    SQLite::Database database(folder.filePath("db").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    // Without the index each lookup by PlayerID would scan the table, and the time would grow with
    // the square of the number of cards.
    database.exec(
        "CREATE INDEX id ON `player export` (PlayerID); PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    std::vector<PlayerId> ids;
    for (SQLite::Statement all(database, "SELECT PlayerID FROM `player export` ORDER BY rowid"); all.executeStep();) {
        ids.push_back(all.getColumn(0).getInt64());
    }
    SQLite::Statement read(database, "SELECT * FROM `player export` WHERE PlayerID = ?");
    SQLite::Statement write(database, "UPDATE `player export` SET Overall = Overall + 1 WHERE PlayerID = ?");
    for ([[maybe_unused]] auto round : state) {
        for (const PlayerId id : ids) {
            for (SQLite::Statement* statement : {&read, &write}) {
                statement->bind(1, id);
                statement->executeStep();
                // SQLite needs a statement reset before it can be bound again for the next id.
                statement->reset();
            }
        }
    }
}
BENCHMARK(EditFullDatabaseFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
