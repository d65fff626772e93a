/*
 * Times the earlier builder's full edit and its comparison of two data packs, each beside a floor
 * in bare SQLite. The builder's runs use manual time: opening the database and, for the full edit,
 * restoring the raw table with MakeRaw stay off the clock, while the whole life of BulkWriting is
 * on it. The floors prepare their database once and run their statements in real time, the edit's
 * floor with the columns that StepColumns lists.
 */
#include "SampleSet.h"

#include "data/Player.h"
#include "platform/FrameLoop.h"
#include "tools/table_builder/BulkWriting.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder_earlier/DataBaseEditor.h"

#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <set>

namespace tarnix {
namespace {

/// The earlier edition's raw table: the sample's without the columns of any column operation, and with its special
/// cards in the earlier edition's range of identifiers.
void MakeRaw(DatabaseManager& database)
{
    // The columns that column operations write. Leaving them out of the raw table means that the
    // run has to add them again.
    std::set<QString> derived;
    for (const ColumnMember& member : ColumnMembers()) {
        for (const ColumnMember::Column& column : member.columns) {
            derived.insert(column.name);
        }
    }
    QStringList kept;
    for (const QString& name :
        database.QueryColumn<QString>("SELECT name FROM pragma_table_info('player export') ORDER BY cid")) {
        if (!derived.contains(name)) {
            kept.append('`' + name + '`');
        }
    }
    // One transaction, because between the DROP and the RENAME there is no table `player export`
    // at all.
    database.Transaction([&] {
        database.Execute("DROP TABLE IF EXISTS raw");
        database.Execute("CREATE TABLE raw AS SELECT " + kept.join(", ") + " FROM `player export`");
        // CREATE TABLE AS numbers the new rows from 1, so a special card in row 512 becomes
        // 1000512. Row numbers are unique, so no two special cards can collide, and cards below
        // 1000000 keep their identifiers.
        database.Execute("UPDATE raw SET PlayerID = 1000000 + rowid WHERE PlayerID >= 1000000");
        database.Execute("DROP TABLE `player export`");
        database.Execute("ALTER TABLE raw RENAME TO `player export`");
    });
}

/// The columns of the overall step and of the maximum step, in the order that they write them.
std::pair<QStringList, QStringList> StepColumns()
{
    QStringList overall {
        "Overall", "LevelCap", "PlayerType", "Club", "TeamName", "LeagueID", "LeagueName", "BaseContractCost"};
    QStringList maximum {"OverallPotential", "MaxContractCost"};
    for (const Position position : allPositions) {
        overall.append(OverallColumnName(position));
        maximum.append(MaxColumnName(position));
    }
    for (const Ability ability : allAbilities) {
        // The maximum step writes no column for this one ability, so the floor must not count it
        // either.
        if (ability != Ability::DefensiveEngagement) {
            maximum.append(MaxColumnName(ability));
        }
    }
    return {overall, maximum};
}

/// Goal: linear, and at most three times its floor. Includes adding the columns, lending and dropping the indexes.
void EarlierEditFullDatabase(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("db");
    CopySampleDatabase(file, static_cast<int>(state.range()));
    for ([[maybe_unused]] auto round : state) {
        DatabaseManager database;
        database.Open(file);
        // Takes away the columns that the round before added; otherwise only the first round would
        // include adding them. It runs before the clock starts.
        MakeRaw(database);
        const auto start = std::chrono::steady_clock::now();
        {
            // The inner scope ends `bulk` before the clock is read, so that handing back the
            // indexes is part of the measured time.
            const BulkWriting bulk(database);
            DataBaseEditor editor(database);
            // A run that reaches its end but failed on single players counts as failed too, since
            // it did less work than it should.
            if (!FrameLoop().Run(editor.EditFullDatabase()) || editor.failedPlayers > 0) {
                state.SkipWithError("the run failed");
            }
        }
        // Google Benchmark takes the manual time in seconds; the unit given at registration only
        // affects the report.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EarlierEditFullDatabase)
    ->Arg(benchmarkCards / 10)
    ->Arg(benchmarkCards)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Bare SQLite reads each row and runs the same two updates, with an index and a write-ahead log.
void EarlierEditFullDatabaseFloor(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"));
    SQLite::Database database(folder.filePath("db").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    database.exec(
        "CREATE INDEX id ON `player export` (PlayerID); PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The identifiers are gathered beforehand, so no SELECT is still walking the table while its
    // rows are updated.
    std::vector<PlayerId> ids;
    for (SQLite::Statement all(database, "SELECT PlayerID FROM `player export` ORDER BY rowid"); all.executeStep();) {
        ids.push_back(all.getColumn(0).getInt64());
    }
    // The join puts " = ?" between the names and the tail adds it after the last one: Overall and
    // LevelCap give "SET Overall = ?, LevelCap = ? WHERE PlayerID = ?".
    const auto update = [&](const QStringList& columns) {
        return std::make_unique<SQLite::Statement>(database,
            ("UPDATE `player export` SET " + columns.join(" = ?, ") + " = ? WHERE PlayerID = ?").toStdString());
    };
    const auto [overallColumns, maximumColumns] = StepColumns();
    SQLite::Statement read(database, "SELECT * FROM `player export` WHERE PlayerID = ?");
    const auto overall = update(overallColumns);
    const auto maximum = update(maximumColumns);
    for ([[maybe_unused]] auto round : state) {
        for (const PlayerId id : ids) {
            read.bind(1, id);
            // Steps to the row and lets it go again: the read is there for its cost, and the
            // values written below do not depend on it.
            read.executeStep();
            read.reset();
            for (const auto& [statement, count] :
                {std::pair(overall.get(), overallColumns.size()), {maximum.get(), maximumColumns.size()}}) {
                for (int column = 1; column <= count; ++column) {
                    // Each place is bound to its own number. With 3 columns the values are 1, 2
                    // and 3, and the identifier follows at place 4.
                    statement->bind(column, column);
                }
                statement->bind(static_cast<int>(count) + 1, id);
                statement->exec();
                statement->reset();
            }
        }
    }
}
BENCHMARK(EarlierEditFullDatabaseFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Goal: at most twice its floor, the table and both packs being the sample's current and previous databases.
void EarlierCompareDataPacks2(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"));
    CopySampleDatabase(folder.filePath("pack"));
    DatabaseManager database;
    database.Open(folder.filePath("db"));
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            const BulkWriting bulk(database);
            DataBaseEditor editor(database);
            // Opened anew each round and within the clock, as the pack belongs to an editor that
            // lives for one round.
            editor.dbManagerDatapackTwo.Open(folder.filePath("pack"), DatabaseManager::Access::ReadOnly);
            if (!FrameLoop().Run(editor.CompareDataPacks2())) {
                state.SkipWithError("the comparison failed");
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EarlierCompareDataPacks2)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Bare SQLite reads both tables whole and writes one flag a row, with an index and a write-ahead log.
void EarlierCompareDataPacks2Floor(benchmark::State& state)
{
    const QTemporaryDir folder;
    CopySampleDatabase(folder.filePath("db"));
    CopySampleDatabase(folder.filePath("pack"));
    SQLite::Database database(folder.filePath("db").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    SQLite::Database pack(folder.filePath("pack").toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    database.exec(
        "CREATE INDEX id ON `player export` (PlayerID); PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    SQLite::Statement write(database, "UPDATE `player export` SET DataPackTwoChange = ? WHERE PlayerID = ?");
    for ([[maybe_unused]] auto round : state) {
        std::unordered_map<PlayerId, int> older;
        for (SQLite::Statement all(pack, "SELECT * FROM `player export`"); all.executeStep();) {
            // try_emplace keeps the first row of an identifier should the pack hold it twice.
            older.try_emplace(all.getColumn("PlayerID").getInt64(), all.getColumn("Speed").getInt());
        }
        // Collected in full before the first write, so that the reading statement is finished when
        // the updates begin.
        std::vector<std::pair<PlayerId, int>> current;
        for (SQLite::Statement all(database, "SELECT * FROM `player export`"); all.executeStep();) {
            current.emplace_back(all.getColumn("PlayerID").getInt64(), all.getColumn("Speed").getInt());
        }
        for (const auto& [id, speed] : current) {
            const auto found = older.find(id);
            // A speed of 80 against 78 in the pack gives 1. An equal speed gives 0, and so does a
            // card that the pack lacks; the row is written in each case.
            write.bind(1, found != older.end() && found->second != speed);
            write.bind(2, id);
            write.exec();
            write.reset();
        }
    }
}
BENCHMARK(EarlierCompareDataPacks2Floor)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
