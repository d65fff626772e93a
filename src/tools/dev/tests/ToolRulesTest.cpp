/*
 * Runs whole `tarnix-tools` command lines in process against small databases made for each case,
 * and checks rules that hold across the tools: which columns an operation demands, which files it
 * may alter, which indexes it leaves and what it reports when something fails. A helper class
 * builds the databases, runs a line with short names replaced by real paths, and keeps the error
 * output. Most tests compare a snapshot taken before the run with one taken after it, either of
 * the rows or of the bytes. The test must make its own changes to the files before it takes the
 * first snapshot.
 */
#include "data/Schema.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "support/ToolsLine.h"
#include "tools/dev/DatapackHistoryEditor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

/// A working pack with every staging and game table that the tools read, two earlier packs and a data-pack
/// history, each with the cards 7 and 8.
class Files {
public:
    Files()
    {
        DatabaseManager working;
        working.Open(Path("players.db"));
        CreatePlayerDatabase(working);
        working.Execute("CREATE TABLE levelCapDB (PlayerID INTEGER, LevelCap INTEGER, Cost INTEGER, "
                        "BoostID INTEGER, Variation INTEGER)");
        working.Execute("INSERT INTO levelCapDB VALUES (7, 40, 9, 11, 2)");
        working.Execute("CREATE TABLE random (PlayerID INTEGER)");
        working.Execute("CREATE TABLE Tactics (Id INTEGER, IdTeam INTEGER)");
        working.Execute("CREATE TABLE TacticsFormation (IdTactic INTEGER, NumPlayer INTEGER, Position INTEGER, "
                        "LocationX INTEGER, LocationY INTEGER, NumStrategy INTEGER, TacticType INTEGER)");
        working.Execute("INSERT INTO teams (TeamId, Name) VALUES (1, 'Tarn')");
        working.Execute("INSERT INTO Tactics VALUES (10, 1)");
        for (int row = 0; row < 22; ++row) {
            // Two sets of eleven rows: NumStrategy is 0 for rows 0 to 10 and 1 for rows 11 to 21.
            // LocationX is four times the row, so each value tells which row it came from; row 12,
            // the second of the second set, has 48.
            working.Execute("INSERT INTO TacticsFormation VALUES (10, ?, 5, ?, 50, ?, 3)", {row, row * 4, row / 11});
        }
        working.Execute("CREATE TABLE VariationDetailNEW (PlayerID INTEGER, name TEXT)");
        working.Execute("INSERT INTO VariationDetailNEW VALUES (8, 'Week one')");
        for (const char* pack : {"one.db", "two.db"}) {
            DatabaseManager earlier;
            earlier.Open(Path(pack));
            CreatePlayerTable(earlier);
        }
        DatabaseManager history;
        history.Open(Path("history.db"));
        CreatePlayerTable(history);
        // CreatePlayerTable makes its table under the name `player export`. It has to be renamed
        // before the history table with its different columns can take that name.
        history.Execute("ALTER TABLE `player export` RENAME TO previousDP");
        history.Execute(
            "CREATE TABLE `player export` (`" + DatapackHistoryEditor::HistoryColumns().join("`, `") + "`)");
        for (const PlayerId id : {7, 8}) {
            Player card = TestCard(80, id);
            card.DataPackOneChange = 1;
            Insert(working, "player export", Player::TableColumns(), card);
            Insert(history, "previousDP", Player::TableColumns(), card);
            for (const char* pack : {"one.db", "two.db"}) {
                DatabaseManager earlier;
                earlier.Open(Path(pack));
                // Set after the working pack got its card, so only the earlier packs hold these
                // weights. Card 8 then differs from the working pack and card 7 does not, which
                // lets a comparison flag one player and pass the other.
                card.Weight = id == 8 ? 71 : 0;
                Insert(earlier, "player export", Player::TableColumns(), card);
            }
        }
    }

    [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }

    // Opens a connection for this one statement and closes it on return, so none is left open on
    // the file when a tool runs.
    void Execute(const QString& file, const QString& sql)
    {
        DatabaseManager database;
        database.Open(Path(file));
        database.Execute(sql);
    }

    QString Value(const QString& file, const QString& sql)
    {
        DatabaseManager database;
        database.Open(Path(file), DatabaseManager::Access::ReadOnly);
        // Gives \"none\" when the query yields no value, so a missing result fails a comparison
        // with a readable word.
        return database.QueryValue<QString>(sql).value_or("none");
    }

    /// Every table and row of every database.
    [[nodiscard]] QString Content() const
    {
        QString all;
        for (const char* file : {"players.db", "one.db", "two.db", "history.db"}) {
            DatabaseManager database;
            database.Open(Path(file), DatabaseManager::Access::ReadOnly);
            // Sorted by name, so the text does not depend on the order in which the tables were
            // created. Indexes are not part of it; Bytes is the stricter comparison.
            for (const auto& name :
                database.QueryColumn<QString>("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
                all += name + ':';
                for (const SqlValues& row : database.QueryGeneric("SELECT * FROM `" + name + '`').rows) {
                    for (const SqlValue& value : row) {
                        all += ' ' + value.As<QString>();
                    }
                    all += ';';
                }
            }
        }
        return all;
    }

    /// Every byte of every database.
    [[nodiscard]] QByteArrayList Bytes() const
    {
        // The order of the files matters to callers: players.db comes first, so mid(1) leaves the
        // packs and the history.
        QByteArrayList all;
        for (const char* file : {"players.db", "one.db", "two.db", "history.db"}) {
            all.append(ReadFile(Path(file)));
        }
        return all;
    }

    /// Runs `tarnix-tools --database players.db` with the words, in which ONE, TWO, HISTORY and DIR name the other
    /// files and the folder; keeps what it printed to the error stream.
    int Run(QString words)
    {
        // The short names are replaced wherever they occur in capitals, even inside a longer word,
        // so no operation named in the words may contain one. The line is then split at each
        // space, so the paths may not contain spaces either.
        words.replace("ONE", Path("one.db"))
            .replace("TWO", Path("two.db"))
            .replace("HISTORY", Path("history.db"))
            .replace("DIR", folder.path());
        // RunToolsLine works inside the test process, so its error output has to be captured here.
        // GoogleTest allows one capture at a time, and the call two lines below ends this one.
        testing::internal::CaptureStderr();
        const int status = RunToolsLine(QStringList {"--database", Path("players.db")} + words.split(' '));
        printed = QString::fromStdString(testing::internal::GetCapturedStderr());
        return status;
    }

    QString printed;

private:
    // Deletes the databases together with this object, so each new Files starts from the same
    // content.
    QTemporaryDir folder;
};

class ToolRulesTest : public testing::Test {
protected:
    LogCapture log;
};

TEST_F(ToolRulesTest, AMissingColumnStopsTheOperationNamingFileTableAndColumnBeforeAnythingChanges)
{
    struct Case {
        const char* file;
        const char* change;
        const char* words;
        QStringList named; ///< What the error line names.
    };
    // Each case damages one table in one file and then runs an operation that needs the damaged
    // column. Where a column was only renamed to small letters, the message must give both
    // spellings.
    const Case cases[] = {
        // A compared column, in either table: read as 0 it would flag every player.
        {"one.db", "ALTER TABLE `player export` DROP COLUMN Weight",
            "--datapack-one ONE earlier CompareDatapacksButton", {"one.db", "\"player export\"", "\"Weight\""}},
        {"players.db", "ALTER TABLE `player export` DROP COLUMN Weight", "--datapack-one ONE later CompareDataPacks",
            {"players.db", "\"player export\"", "\"Weight\""}},
        {"two.db", "ALTER TABLE `player export` DROP COLUMN PlayingStyles",
            "--datapack-two TWO later CompareDataPacks2", {"two.db", "\"PlayingStyles\""}},
        {"players.db", "ALTER TABLE `player export` DROP COLUMN DataPackTwoChange",
            "--datapack-two TWO later CompareDataPacks2", {"players.db", "\"DataPackTwoChange\""}},
        // A column in other letters would read as 0 just the same: rows map to fields by exact names.
        {"one.db", "ALTER TABLE `player export` RENAME COLUMN Weight TO weight",
            "--datapack-one ONE later CompareDataPacks", {"one.db", "\"Weight\"", "\"weight\""}},
        // The level-cap runs ask for what they read and write.
        {"players.db", "ALTER TABLE `player export` DROP COLUMN BoostID",
            "levelcaps UpdateLevelCapAndCostForAllPlayersInLevelcapdb false true",
            {"\"player export\"", "\"BoostID\""}},
        {"players.db", "ALTER TABLE levelCapDB DROP COLUMN Variation",
            "levelcaps UpdateLevelCapAndCostForFeaturedPlayers", {"\"levelCapDB\"", "\"Variation\""}},
        {"players.db", "ALTER TABLE levelCapDB DROP COLUMN BoostID",
            "levelcaps UpdateLevelCapAndCostForAllPlayersInLevelcapdb true true", {"\"levelCapDB\"", "\"BoostID\""}},
        {"players.db", "ALTER TABLE `player export` DROP COLUMN New", "levelcaps UpdateLevelCapAndCostForNewPlayers",
            {"\"player export\"", "\"New\""}},
        // The converter looks over its whole join.
        {"players.db", "ALTER TABLE TacticsFormation DROP COLUMN TacticType", "formations StartFormationConversion",
            {"\"Tactics\", \"TacticsFormation\", \"Teams\"", "\"TacticType\""}},
        {"players.db", "ALTER TABLE TacticsFormation RENAME COLUMN TacticType TO tactictype",
            "formations StartFormationConversion", {"\"TacticType\"", "\"tactictype\""}},
    };
    for (const Case& each : cases) {
        // Made anew for each case, as a dropped column would otherwise spoil the cases after it.
        Files files;
        files.Execute(each.file, each.change);
        // Taken after the damage and before the run, so a difference can come only from the tool.
        const QString before = files.Content();
        EXPECT_NE(files.Run(each.words), 0) << each.words;
        for (const QString& name : each.named) {
            EXPECT_TRUE(files.printed.contains(name)) << each.words << ": " << files.printed.toStdString();
        }
        // The prefix marks an error line, so this demands exactly one of them.
        EXPECT_EQ(files.printed.count("tarnix-tools: "), 1) << files.printed.toStdString();
        EXPECT_EQ(files.Content(), before) << each.words;
    }
}

TEST_F(ToolRulesTest, AnOperationAsksForNoColumnThatItNeitherReadsNorWrites)
{
    struct Case {
        QStringList changes;
        const char* words;
        const char* result; ///< A query of players.db and its value after the run.
        const char* expected;
    };
    // Player 7 has a row in levelCapDB with cap 40, cost 9 and boost 11; player 8 has none and
    // ends with the other values, 5 and 0 or 30 and 0. In the last case both formations take the
    // type 4 from the tactics table, and 48 is the LocationX of row 12.
    const Case cases[] = {
        {{"ALTER TABLE `player export` DROP COLUMN BoostID", "ALTER TABLE levelCapDB DROP COLUMN BoostID"},
            "levelcaps UpdateLevelCapAndCostForBasePlayers then UpdateLevelCapAndCostForFeaturedPlayers",
            "SELECT group_concat(LevelCap || ' ' || Cost) FROM `player export`", "40 9,5 0"},
        {{"ALTER TABLE levelCapDB DROP COLUMN Variation", "ALTER TABLE `player export` DROP COLUMN Variation"},
            "levelcaps UpdateLevelCapAndCostForAllPlayersInLevelcapdb false true",
            "SELECT group_concat(LevelCap || ' ' || BoostID) FROM `player export`", "40 11,30 0"},
        // NumStrategy and TacticType in the tactics table, not in its formation rows.
        {{"ALTER TABLE TacticsFormation DROP COLUMN TacticType", "ALTER TABLE TacticsFormation DROP COLUMN NumStrategy",
             "ALTER TABLE Tactics ADD COLUMN NumStrategy INTEGER DEFAULT 0",
             "ALTER TABLE Tactics ADD COLUMN TacticType INTEGER DEFAULT 4"},
            "formations StartFormationConversion",
            "SELECT TacticTypeF1 || ' ' || TacticTypeF2 || ' ' || LocationX2F2 FROM formations", "4 4 48"},
    };
    for (const Case& each : cases) {
        Files files;
        for (const QString& change : each.changes) {
            files.Execute("players.db", change);
        }
        EXPECT_EQ(files.Run(each.words), 0) << each.words << ": " << files.printed.toStdString();
        // group_concat without an order joins rows as SQLite visits them, here 7 before 8, the
        // order in which they were inserted.
        EXPECT_EQ(files.Value("players.db", each.result), each.expected) << each.words;
    }
}

TEST_F(ToolRulesTest, AnOperationThatWritesNoDatabaseLeavesEveryFileAsItWasEvenUnderAnotherWriter)
{
    const char* readers[] = {
        "later GetListOfAllPlayers then TESTCheckUpdatedDatabase then EditDatabasePartTwo",
        "earlier GetListOfAllPlayers",
        "--datapack-one ONE earlier CompareDatapacksButton",
        "--player 7 scout CalculateScouts then GetListOfAllPlayers",
        "--data-path DIR levelcapfile TestFetchPlayers",
        "--history HISTORY history ChangedPlayerCount",
        "variations FindNewVariationPlayers",
        "newplayers ConvertPlayerIDToBaseID 1234567",
    };
    for (const char* words : readers) {
        Files files;
        const QByteArrayList before = files.Bytes();
        // A writer in another process holds its lock all the while.
        DatabaseManager writer;
        writer.Open(files.Path("players.db"));
        // BEGIN IMMEDIATE takes the write lock at once. Other connections can still read what was
        // last committed, but an operation that tried to write players.db would be refused and end
        // with an error.
        writer.Execute("BEGIN IMMEDIATE");
        writer.Execute("UPDATE `player export` SET Overall = 1");
        EXPECT_EQ(files.Run(words), 0) << words << ": " << files.printed.toStdString();
        // Takes back the pending update, so the bytes compared next can differ only through the
        // tool.
        writer.Execute("ROLLBACK");
        // Compared inside EXPECT_TRUE so that a failure prints the words of the run and not the
        // content of four databases.
        EXPECT_TRUE(files.Bytes() == before) << words;
    }
}

TEST_F(ToolRulesTest, ARunThatWritesTakesBackItsIndexesAndThoseThatAKilledRunLeft)
{
    Files files;
    // What a run that was killed while it lent indexes leaves.
    files.Execute("players.db", "CREATE INDEX `lent player export by PlayerID` ON `player export` (PlayerID)");
    files.Execute("history.db", "CREATE INDEX `lent previousDP by PlayerID` ON previousDP (PlayerID)");
    // An index without the `lent` prefix belongs to the database itself and has to survive the
    // runs.
    files.Execute("players.db", "CREATE INDEX `kept` ON teams (Name)");
    ASSERT_EQ(files.Run("later GetListOfAllPlayers then AddBaseContractCostToDB"), 0) << files.printed.toStdString();
    ASSERT_EQ(files.Run("--history HISTORY history StartDPStuff 22 3 7"), 0) << files.printed.toStdString();
    // The packs that a comparison only reads stay as they were.
    files.Execute("players.db", "UPDATE `player export` SET DataPackOneChange = 0");
    const QByteArrayList before = files.Bytes();
    ASSERT_EQ(files.Run("--datapack-one ONE later CompareDataPacks"), 0) << files.printed.toStdString();
    // players.db is left out because the comparison writes its flags there. For the others bytes
    // are compared, not rows: an index created and dropped again would leave the rows equal but
    // alter the file.
    EXPECT_TRUE(files.Bytes().mid(1) == before.mid(1));
    // Player 7 weighs the same in both packs and stays 0; player 8 weighs 71 in the earlier one
    // and is flagged.
    EXPECT_EQ(files.Value("players.db", "SELECT group_concat(DataPackOneChange) FROM `player export`"), "0,1");
    // SQLite also lists the indexes it makes for UNIQUE constraints here, so such a constraint in
    // the schema would alter this result.
    EXPECT_EQ(files.Value("players.db", "SELECT group_concat(name) FROM sqlite_master WHERE type = 'index'"), "kept");
    EXPECT_EQ(files.Value("history.db", "SELECT count(*) FROM sqlite_master WHERE type = 'index'"), "0");
    EXPECT_EQ(files.Value("history.db", "SELECT count(*) FROM `player export`"), "2");
    EXPECT_EQ(files.Value("players.db", "SELECT count(*) FROM `player export` WHERE BaseContractCost > 0"), "2");
}

TEST_F(ToolRulesTest, AFailedPlayerIsNamedAndTheFinalCountStillComes)
{
    Files files;
    files.Execute("players.db", "UPDATE `player export` SET IdClub = 1");
    // Without this table the edit of player 7 fails during the walk over the players, not before
    // it, so the count is still printed.
    files.Execute("players.db", "DROP TABLE Regulation");
    EXPECT_NE(files.Run("--player-list 7 later EditPlayerList false"), 0);
    EXPECT_TRUE(log.Contains("Editing the player 7 failed")) << log.Lines().join('\n').toStdString();
    // The player whose edit failed is counted among those gone through, and is reported again
    // below as not written.
    EXPECT_TRUE(files.printed.contains("EditPlayerList: 1 of 1 player in ")) << files.printed.toStdString();
    EXPECT_TRUE(files.printed.contains("could not write 1 player\n")) << files.printed.toStdString();
}

TEST_F(ToolRulesTest, AStepThatFailsBeforeItsWalkShowsNoCountOfTheStepBefore)
{
    for (const char* tool : {"earlier", "later"}) {
        Files files;
        // The first two steps do not need this column. The third does, and stops at its check
        // before it goes through any player.
        files.Execute("one.db", "ALTER TABLE `player export` DROP COLUMN Weight");
        EXPECT_NE(files.Run(QString("--datapack-one ONE %1 GetListOfAllPlayers then AddBaseContractCostToDB then "
                                    "CompareDatapacksButton")
                                .arg(tool)),
            0);
        EXPECT_TRUE(files.printed.contains("AddBaseContractCostToDB: 2 of 2 players in "))
            << files.printed.toStdString();
        // A count left over from the second step would appear here under the third step's name.
        EXPECT_FALSE(files.printed.contains("CompareDatapacksButton: ")) << files.printed.toStdString();
    }
}

TEST_F(ToolRulesTest, TheFeaturedGroupsAreCountedForOneAndForMany)
{
    Files files;
    // Both rounds use the same groups.json, so the group added in the first is still there in the
    // second and the count grows from 1 to 2. The order of the two texts therefore matters.
    for (const char* counted : {"CreateXml: 1 group for ", "CreateXml: 2 groups for "}) {
        testing::internal::CaptureStderr();
        // Called directly and not through Files::Run, because the value `7 ` ends in a space, at
        // which Run would split it.
        EXPECT_EQ(RunToolsLine({"--totw-groups", files.Path("groups.json"), "--save-location", files.Path("TOTW.xml"),
                      "--name", "Week", "--player-ids", "7 ", "totw", "AddToSpecialAgentList", "then", "CreateXml"}),
            0);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(counted), std::string::npos) << printed;
    }
}

} // namespace
} // namespace tarnix
