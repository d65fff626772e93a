/*
 * Times three data-pack tools and a walk over a scene, the tools against floors in which bare
 * SQLite does the matching reads and writes. Each tool benchmark builds its pack from the sample
 * database in a temporary folder of its own, opens it through DatabaseManager and drives the
 * tool's task to its end on a FrameLoop. The packs are made before the timed loop, so the rounds
 * share one database and later rounds meet what earlier ones wrote.
 */
#include "SampleSet.h"

#include "platform/FrameLoop.h"
#include "tools/dev/DatapackHistoryEditor.h"
#include "tools/dev/LevelCapUpdater.h"
#include "tools/dev/Zuz22NewPlayerFinder.h"
#include "tools/dev/scene/EditorHelper.h"
#include "tools/table_builder/BulkWriting.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

constexpr int flaggedPlayers = 3000;

/// A working pack whose staging table holds every card again.
QString StagedPack(const QTemporaryDir& folder)
{
    QString file = folder.filePath("working.db");
    CopySampleDatabase(file);
    DatabaseManager database;
    database.Open(file);
    database.Execute("CREATE TABLE PlayersBin AS SELECT * FROM `player export`");
    return file;
}

/// Goal: at most twice its floor. The first step of the finder's third run, which reads both tables and finds
/// nobody new, and of the team updater, which finds no transfer.
void FirstStepOfTheFinderAndTheTeamUpdater(benchmark::State& state)
{
    const QTemporaryDir folder;
    DatabaseManager database;
    database.Open(StagedPack(folder));
    DatabaseManager previous;
    Zuz22DatabaseEditor editor(database);
    Zuz22NewPlayerFinder finder(database, previous, editor);
    for ([[maybe_unused]] auto round : state) {
        // One loop runs both tasks in turn, and the team step is not started when the finder
        // fails.
        FrameLoop loop;
        if (!loop.Run(finder.FindAndInsertNewPlayers()) || !loop.Run(editor.EditTeamAndLeagues2())) {
            state.SkipWithError("a run failed");
        }
    }
}
BENCHMARK(FirstStepOfTheFinderAndTheTeamUpdater)->Unit(benchmark::kMillisecond);

/// Bare SQLite reads the same columns of both tables, for each of the two.
void FirstStepOfTheFinderAndTheTeamUpdaterFloor(benchmark::State& state)
{
    const QTemporaryDir folder;
    SQLite::Database database(StagedPack(folder).toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    // The first two queries stand for the finder, the last two for the team updater, which needs
    // the club of each card.
    const char* queries[] = {"SELECT PlayerID, Name, PlayerType FROM PlayersBin",
        "SELECT PlayerID FROM `player export`", "SELECT PlayerID, IdClub FROM `player export` WHERE PlayerType = 1",
        "SELECT PlayerID, IdClub FROM PlayersBin WHERE PlayerID < 100000000"};
    for ([[maybe_unused]] auto round : state) {
        for (const char* query : queries) {
            // Summing the first column takes a value out of each row, and DoNotOptimize keeps the
            // compiler from dropping the sum as unused.
            std::int64_t sum = 0;
            for (SQLite::Statement read(database, query); read.executeStep();) {
                sum += read.getColumn(0).getInt64();
            }
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(FirstStepOfTheFinderAndTheTeamUpdaterFloor)->Unit(benchmark::kMillisecond);

/// A level-cap staging table of `rows` cards.
QString LevelCapPack(const QTemporaryDir& folder, int rows)
{
    QString file = folder.filePath("working.db");
    CopySampleDatabase(file);
    DatabaseManager database;
    database.Open(file);
    // Stages the `rows` highest identifiers, each with a cap and a cost one above the stored ones:
    // a cap of 30 is staged as 31. The table is made once, so the floor changes values in its
    // first round and writes the same ones again in later rounds.
    database.Execute("CREATE TABLE levelCapDB AS SELECT PlayerID, LevelCap + 1 AS LevelCap, Cost + 1 AS Cost, BoostID, "
                     "Variation FROM `player export` ORDER BY PlayerID DESC LIMIT ?",
        {rows});
    return file;
}

/// Goal: linear, and at most three times its floor. With the indexes and the log that the command lends, as the
/// floor has its own.
void LevelCapStagingRun(benchmark::State& state)
{
    const QTemporaryDir folder;
    DatabaseManager database;
    database.Open(LevelCapPack(folder, static_cast<int>(state.range())));
    // Lives until the function returns, so its beginning and its end both fall outside the timed
    // rounds.
    const BulkWriting bulk(database);
    Zuz22DatabaseEditor editor(database);
    LevelCapUpdater updater(database, editor);
    for ([[maybe_unused]] auto round : state) {
        if (!FrameLoop().Run(updater.UpdateLevelCapAndCostForAllPlayersInLevelcapdb(true, true))) {
            state.SkipWithError("the run failed");
        }
    }
}
// Runs with 300 and with 3,000 staged cards; a linear run takes about ten times as long for the
// second.
BENCHMARK(LevelCapStagingRun)->Arg(flaggedPlayers / 10)->Arg(flaggedPlayers)->Unit(benchmark::kMillisecond);

/// Bare SQLite runs the same updates, with an index and a write-ahead log.
void LevelCapStagingRunFloor(benchmark::State& state)
{
    const QTemporaryDir folder;
    SQLite::Database database(
        LevelCapPack(folder, flaggedPlayers).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    // No transaction is opened below, so each UPDATE commits by itself. With a write-ahead log and
    // synchronous = NORMAL such a commit does not wait for the log to reach the disk, which would
    // otherwise dominate the floor.
    database.exec(
        "CREATE INDEX id ON `player export` (PlayerID); PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Prepared once, so that parsing the SQL is not timed. SQLite takes a single-quoted name as an
    // identifier where it expects one, so this is the same table as `player export`.
    SQLite::Statement write(
        database, "UPDATE 'player export' SET LevelCap = ?, Cost = ?, Variation = ?, BoostID = ? WHERE PlayerID = ?");
    for ([[maybe_unused]] auto round : state) {
        for (SQLite::Statement read(database, "SELECT PlayerID, LevelCap, Cost, BoostID, Variation FROM levelCapDB");
             read.executeStep();) {
            write.bind(1, read.getColumn(1).getInt());
            write.bind(2, read.getColumn(2).getInt());
            // The SELECT lists BoostID before Variation and the UPDATE has them the other way
            // round, hence column 4 before column 3. Columns count from 0, bound places from 1.
            write.bind(3, read.getColumn(4).getInt());
            write.bind(4, read.getColumn(3).getInt());
            write.bind(5, read.getColumn(0).getInt64());
            write.exec();
            // A statement that has been stepped takes no new bindings until it is reset.
            write.reset();
        }
    }
}
BENCHMARK(LevelCapStagingRunFloor)->Unit(benchmark::kMillisecond);

// Paths of the two databases that a history run works on, both in the caller's temporary folder
// and gone with it.
struct HistoryFiles {
    QString current;
    QString history;
};

/// A current pack with `flagged` changed cards, and a history whose previousDP holds every card.
HistoryFiles HistoryPack(const QTemporaryDir& folder, int flagged)
{
    HistoryFiles files {folder.filePath("current.db"), folder.filePath("history.db")};
    CopySampleDatabase(files.current);
    DatabaseManager current;
    current.Open(files.current);
    // Writes every row: the `flagged` lowest identifiers get 1 and the others 0, so that flags
    // already in the sample do not add to the count.
    current.Execute("UPDATE `player export` SET DataPackOneChange = PlayerID IN (SELECT PlayerID FROM `player export` "
                    "ORDER BY PlayerID LIMIT ?)",
        {flagged});
    DatabaseManager history;
    history.Open(files.history);
    // Attaching the current pack lets SQLite copy the table from file to file without passing the
    // rows through the program.
    history.Execute("ATTACH ? AS current", {files.current});
    history.Execute("CREATE TABLE previousDP AS SELECT * FROM current.`player export`");
    history.Execute("DETACH current");
    QStringList columns;
    for (const QString& column : DatapackHistoryEditor::HistoryColumns()) {
        columns.append('`' + column + '`');
    }
    // The columns are declared by name alone, so they have no type affinity and keep values in the
    // type in which they are bound.
    history.Execute("CREATE TABLE `player export` (" + columns.join(", ") + ")");
    return files;
}

/// Goal: linear, and at most three times its floor. With the indexes and the logs that the command lends, as the
/// floor has its own.
void StartDPStuff(benchmark::State& state)
{
    const QTemporaryDir folder;
    const HistoryFiles files = HistoryPack(folder, static_cast<int>(state.range()));
    DatabaseManager current;
    current.Open(files.current);
    DatabaseManager history;
    history.Open(files.history);
    // Without this index each look-up by PlayerID would have to scan the whole of previousDP.
    history.Execute("CREATE INDEX `lent previousDP by PlayerID` ON previousDP (PlayerID)");
    const BulkWriting currentBulk(current);
    const BulkWriting historyBulk(history);
    DatapackHistoryEditor editor(current, history);
    for ([[maybe_unused]] auto round : state) {
        if (!FrameLoop().Run(editor.StartDPStuff(22, 3, 7))) {
            state.SkipWithError("the run failed");
        }
    }
}
BENCHMARK(StartDPStuff)->Arg(flaggedPlayers / 10)->Arg(flaggedPlayers)->Unit(benchmark::kMillisecond);

/// Bare SQLite runs the same look-ups and inserts, with an index and a write-ahead log.
void StartDPStuffFloor(benchmark::State& state)
{
    const QTemporaryDir folder;
    const HistoryFiles files = HistoryPack(folder, flaggedPlayers);
    SQLite::Database current(files.current.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    SQLite::Database history(files.history.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    history.exec("CREATE INDEX id ON previousDP (PlayerID); PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    const QStringList& columns = DatapackHistoryEditor::HistoryColumns();
    // The last three history columns do not come from previousDP but are bound below as 22, 3 and
    // 7. With 100 columns, the first 97 would be selected and places 98, 99 and 100 filled by
    // hand.
    QStringList selected = columns.mid(0, columns.size() - 3);
    // previousDP spells this column LongRanger. The anchors keep the pattern from changing a
    // longer name that contains the word.
    selected.replaceInStrings(QRegularExpression("^LongRange$"), "LongRanger");
    SQLite::Statement read(
        history, "SELECT " + selected.join(", ").toStdString() + " FROM previousDP WHERE PlayerID = ?");
    SQLite::Statement insert(history,
        QString("INSERT INTO `player export` (%1) VALUES (%2)")
            .arg(columns.join(", "), QStringList(columns.size(), "?").join(", "))
            .toStdString());
    // Nothing empties the history between rounds, so each one appends its rows after those of the
    // round before.
    for ([[maybe_unused]] auto round : state) {
        // SQLite compares table names without regard to case, so this is `player export`.
        for (SQLite::Statement changed(current, "SELECT * FROM 'Player export' WHERE DataPackOneChange = '1'");
             changed.executeStep();) {
            read.bind(1, changed.getColumn("PlayerID").getInt64());
            // A changed card without a row in previousDP is passed over and inserts nothing.
            if (read.executeStep()) {
                for (int column = 0; column < read.getColumnCount(); ++column) {
                    const SQLite::Column value = read.getColumn(column);
                    if (value.isNull()) {
                        // Binding an index alone binds NULL. It cannot be left out, because reset
                        // keeps the old bindings and the value of the card before would be
                        // inserted again.
                        insert.bind(column + 1);
                    } else if (value.isText()) {
                        insert.bind(column + 1, value.getString());
                    } else {
                        insert.bind(column + 1, value.getInt64());
                    }
                }
                insert.bind(columns.size() - 2, 22);
                insert.bind(columns.size() - 1, 3);
                insert.bind(columns.size(), 7);
                insert.exec();
                insert.reset();
            }
            // Outside the condition, so that the look-up can be bound anew after a miss as well.
            read.reset();
        }
    }
}
BENCHMARK(StartDPStuffFloor)->Unit(benchmark::kMillisecond);

/// Goal: within one frame of 16 ms. A walk over 2,000 nodes of texts and images.
void SceneOperationOn2000Nodes(benchmark::State& state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The Repeater makes 1,000 rectangles with one text in each, which gives the 2,000 nodes.
    component.setData("import QtQuick\nItem { Repeater { model: 1000; Rectangle { objectName: 'Handle'; "
                      "width: 10; height: 10; Text { text: 'x' } } } }",
        QUrl());
    // Declared after the engine and therefore destroyed before it, as objects made from QML need
    // their engine while they live.
    const std::unique_ptr<QObject> root(component.create());
    auto& scene = *qobject_cast<QQuickItem*>(root.get());
    SceneChanges changes;
    EditorHelper helper(changes);
    helper.editColor = Qt::red;
    for ([[maybe_unused]] auto round : state) {
        // Each round runs two operations over the scene, so the reported time covers both.
        helper.ChangeTextColor(scene);
        helper.ChangeSliderHandleColor(scene);
    }
}
BENCHMARK(SceneOperationOn2000Nodes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
