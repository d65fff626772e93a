/*
 * Runs the earlier edition's table builder from end to end on in-memory databases and compares the
 * rows, counters and log lines that it leaves. The fixture holds one working database and two
 * earlier data packs, and a frame loop drives the tasks to their end. Most expectations are texts
 * made by `Rows`, which sets a row's values side by side and parts rows with semicolons. A run
 * that ends in an error makes `loop.Run` return false, whereas a list run through `RunTask`
 * returns its own result, false when a player failed.
 */
#include "data/Schema.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TestCard.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder_earlier/DataBaseEditor.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class EarlierBuilderTest : public testing::Test {
protected:
    EarlierBuilderTest()
    {
        // Each `:memory:` database is separate, so the three share a schema but no rows.
        for (DatabaseManager* each : {&database, &editor.dbManagerDatapackOne, &editor.dbManagerDatapackTwo}) {
            each->Open(":memory:");
            CreatePlayerDatabase(*each);
        }
        // Team 900 is a national team, which the club look-up must pass over.
        database.Execute("INSERT INTO teams (TeamId, Name, National) VALUES (5, 'St. Anne''s', 0), "
                         "(6, '港町ユナイテッド', 0), (900, 'Northland', 1)");
        database.Execute("INSERT INTO CompetitionEntry VALUES (5, 9), (6, 8)");
        // Competition 8 has no row here, so the league of team 6 is expected with its identifier
        // and an empty name.
        database.Execute("INSERT INTO Regulation (IdCompetition, LeagueName) VALUES (9, 'Coastal')");
        database.Execute("INSERT INTO CountryBin VALUES (0, 'Nowhere', 3)");
    }

    /// A card that plays for `team`, or for none when it is 0.
    void Add(PlayerId id, int team = 5, int ability = 80, DatabaseManager* target = nullptr)
    {
        Insert(target ? *target : database, "player export", Player::TableColumns(), TestCard(ability, id));
        // Only the working database gets an assignment; the packs need no more than the cards.
        if (team != 0 && !target) {
            database.Execute("INSERT INTO playerAssignments (IdPlayer, IdTeam) VALUES (?, ?)", {id, team});
        }
    }

    /// Takes away every column that the full-table run adds.
    void MakeRaw()
    {
        for (const QString& member : ColumnCopy::Earlier().members) {
            for (const ColumnMember::Column& column : FindColumnMember(member).columns) {
                // The shared catalogue lists this column, but the earlier copy leaves it out. A
                // run would not add it back, so it stays.
                if (column.name != "MAXDefensiveEngagement") {
                    database.Execute(QString("ALTER TABLE `player export` DROP COLUMN `%1`").arg(column.name));
                }
            }
        }
    }

    /// The values of every row, as SQL literals.
    QString Rows(const QString& columns)
    {
        // "A B" becomes quote(A) || ' ' || quote(B). The names are split at blanks, so an
        // expression such as typeof(X) works as long as it has no blank in it. Quoting keeps NULL,
        // '' and 0 apart and shows 80.0 as a real.
        const QString literals = "quote(" + columns.split(' ').join(") || ' ' || quote(") + ")";
        return *database.QueryValue<QString>("SELECT group_concat(" + literals + ", '; ') FROM `player export`");
    }

    /// Every column of every row.
    QString AllRows()
    {
        // Sorting by name makes the text independent of the order in which columns were added,
        // which differs between the runs compared below.
        const auto names = database.QueryColumn<QString>(
            "SELECT '`' || name || '`' FROM pragma_table_info(?) ORDER BY name", {"player export"});
        return Rows(QStringList(names.begin(), names.end()).join(' '));
    }

    // Makes each update of one player's row fail with a database error while other rows stay
    // writable, to stand in for a failed write.
    void RefuseWritesTo(PlayerId id)
    {
        // The identifier is put into the text because SQLite allows no bound parameters inside a
        // trigger.
        database.Execute(QString("CREATE TRIGGER refuse BEFORE UPDATE ON `player export` WHEN old.PlayerID = %1 "
                                 "BEGIN SELECT raise(ABORT, 'refused'); END")
                             .arg(id));
    }

    [[nodiscard]] static QString Cost(int overall, int level)
    {
        // The expectation uses the same calculator as the code, so the tests check which overall
        // and level a cost is based on, not the formula.
        return QString::number(CalculateContractCost(overall, level, GameMode::Console));
    }

    LogCapture log;
    FrameLoop loop {FrameLoop::FrozenClock()};
    // The editor refers to this database, so it is declared first and destroyed last.
    DatabaseManager database;
    DataBaseEditor editor {database};
};

TEST_F(EarlierBuilderTest, TheFullTableRunAddsItsColumnsAndFillsEveryOneOnce)
{
    Add(7);
    Add(1'100'000, 0, 70);
    MakeRaw();
    // 1,100,000 is 10C8E0 in hexadecimal; without its first digit that is 51,424. The base
    // identifier has a national team and a club, and the club, 6, must win.
    database.Execute("INSERT INTO playerAssignments (IdPlayer, IdTeam) VALUES (51424, 900), (51424, 6)");
    ASSERT_TRUE(loop.Run(editor.EditFullDatabase()));

    // The 63 repeated placeholders and the last one match the 64 names bound below.
    const SqlTable types = database.QueryGeneric("SELECT type, count(*) FROM pragma_table_info('player export') "
                                                 "WHERE name IN ("
            + QString("?, ").repeated(63) + "?) GROUP BY type",
        [] {
            SqlValues names;
            for (const QString& member : ColumnCopy::Earlier().members) {
                for (const ColumnMember::Column& column : FindColumnMember(member).columns) {
                    if (column.name != "MAXDefensiveEngagement") {
                        names.emplace_back(column.name);
                    }
                }
            }
            return names;
        }());
    EXPECT_EQ(types.rows, (std::vector<SqlValues> {{"", 25}, {"INTEGER", 36}, {"STRING", 3}}));
    EXPECT_EQ(Rows("Overall LevelCap PlayerType Club TeamName Continent LeagueID LeagueName overallCF overallSS"),
        "91 28 1 5 'St. Anne''s' 3 9 'Coastal' 91 84; 76 39 2 6 '港町ユナイテッド' 3 8 '' 76 69");
    EXPECT_EQ(Rows("BaseContractCost MaxContractCost"),
        Cost(91, 1) + ' ' + Cost(91, 28) + "; " + Cost(76, 1) + ' ' + Cost(76, 39));
    // The potential equals the overall, 91 and 76, as the level raises no ability in this edition.
    // `DataPackOneChange` is added but stays NULL, since only a comparison fills it.
    EXPECT_EQ(Rows("OverallPotential MAXSpeed typeof(MAXGKReach) MAXOverallCF MAXOverallSS DataPackOneChange"),
        "91 80.0 'real' 91 84 NULL; 76 70.0 'real' 76 69 NULL");
    EXPECT_EQ(editor.playersCompleted, 2);
    EXPECT_EQ(editor.totalPlayerCount, 2);
    EXPECT_EQ(log.Lines().last(), "Finished editing list of players");
    // The stopwatch has stopped with the run, so reading it twice gives the same text.
    const QString timer = editor.stopwatch.Text();
    EXPECT_FALSE(timer.isEmpty());
    EXPECT_EQ(editor.stopwatch.Text(), timer);

    const QString before = AllRows();
    // The columns exist by now, so adding them fails and the run ends before it touches a player.
    EXPECT_FALSE(loop.Run(editor.EditFullDatabase()));
    EXPECT_EQ(AllRows(), before);
}

TEST_F(EarlierBuilderTest, ClubsComeFromTheBaseIdentifiersClubTeamOnly)
{
    Add(1, 5);
    // Player 1 is the only row so far, so he alone becomes hidden, and his assignment to team 5
    // must not count.
    database.Execute("UPDATE `player export` SET HiddenPlayer = 1");
    Add(2, 900);
    Add(3, 0);
    Add(1'000'001, 0);
    // 1,000,001 is F4241, five digits, so it is its own base identifier.
    database.Execute("INSERT INTO playerAssignments (IdPlayer, IdTeam) VALUES (1000001, 6)");
    Add(100'012'345, 0);
    // 100,012,345 is 5F61139; without the first two digits it is 61139, which is 397,625.
    database.Execute("INSERT INTO playerAssignments (IdPlayer, IdTeam) VALUES (397625, 5)");
    ASSERT_TRUE(RunTask(loop, editor.EditListOfPlayers({1, 2, 3, 1'000'001, 100'012'345})));
    // The second player has only a national team and the third has none, so both get -1.
    EXPECT_EQ(Rows("Club TeamName LeagueID LeagueName PlayerType"),
        "0 '-' 0 '-' 0; -1 '-' 0 '-' 1; -1 '-' 0 '-' 1; 6 '港町ユナイテッド' 8 '' 2; 5 'St. Anne''s' 9 'Coastal' 2");
    EXPECT_THROW(std::ignore = editor.GetLeagueInfo(77), std::runtime_error);
    EXPECT_EQ(editor.GetLeagueInfo(-1).name, "-");
}

// Three players fail for different reasons: 1 at the write, 52,000,000,000,123 at its base
// identifier, and 4 because an age of 66 lies outside the level cap table. Player 2 stands between
// them and must be written all the same.
TEST_F(EarlierBuilderTest, APlayerWhoseOverallStepFailsIsSkippedCountedAndReported)
{
    Add(1);
    Add(2);
    Add(52'000'000'000'123);
    Add(4);
    database.Execute("UPDATE `player export` SET Age = 66 WHERE PlayerID = 4");
    RefuseWritesTo(1);
    EXPECT_FALSE(RunTask(loop, editor.EditListOfPlayers({1, 2, 52'000'000'000'123, 4})));
    EXPECT_EQ(Rows("Overall OverallPotential"), "0 0; 91 91; 0 0; 0 0");
    EXPECT_EQ(editor.failedPlayers, 3);
    // A failed player still counts as completed, which here means handled.
    EXPECT_EQ(editor.playersCompleted, 4);
    EXPECT_EQ(log.Lines().filter("Finished editing O'Neil in database.").size(), 1);
    EXPECT_TRUE(log.Contains("does not fit 32 bits"));

    // Without this table the club query fails too, so all four fail and the count goes from 3 to
    // 7. Player 2 keeps the values of the first run.
    database.Execute("DROP TABLE playerAssignments");
    EXPECT_FALSE(RunTask(loop, editor.EditListOfPlayers({1, 2, 52'000'000'000'123, 4})));
    EXPECT_EQ(editor.failedPlayers, 3 + 4);
    EXPECT_EQ(Rows("Overall OverallPotential"), "0 0; 91 91; 0 0; 0 0");
    EXPECT_TRUE(log.Contains("no such table: playerAssignments"));
}

TEST_F(EarlierBuilderTest, TheMaximumCostIsAlwaysThatOfTheRowsOwnLevelCap)
{
    Add(1);
    Add(2, 5, 75);
    Add(3, 5, 75);
    // The age moves the cap of an overall of 91 from 28, as in the full-table test, to 35, so a
    // cost based on a fixed cap would show.
    database.Execute("UPDATE `player export` SET Age = 22 WHERE PlayerID = 1");
    ASSERT_TRUE(RunTask(loop, editor.EditListOfPlayers({1, 2, 3})));
    const QString caps = Rows("Overall LevelCap");
    EXPECT_EQ(caps, "91 35; 83 33; 83 33");
    EXPECT_EQ(Rows("MaxContractCost"), Cost(91, 35) + "; " + Cost(83, 33) + "; " + Cost(83, 33));

    // With the caps cleared, the separate pass must fall back to level 1 and not ask for a cost at
    // level 0.
    database.Execute("UPDATE `player export` SET LevelCap = 0, MaxContractCost = 0");
    editor.GetListOfAllPlayers();
    ASSERT_TRUE(loop.Run(editor.CalculateMaxContractCost()));
    EXPECT_EQ(Rows("MaxContractCost"), Cost(91, 1) + "; " + Cost(83, 1) + "; " + Cost(83, 1));
}

TEST_F(EarlierBuilderTest, TheTwoPhasesWriteWhatTheFullRunWrites)
{
    Add(7);
    Add(8, 6, 70);
    MakeRaw();
    // The two-phase run does not add `PlayerType`, which `MakeRaw` has just dropped, yet its first
    // phase writes it.
    ColumnCopy::Earlier().Add(database, "AddPlayerTypeToDatabase");
    ASSERT_TRUE(loop.Run(editor.EditDatabase()));
    // The first phase leaves the maximum columns NULL; they are filled only by the second.
    EXPECT_EQ(Rows("Overall OverallPotential"), "91 NULL; 76 NULL");
    ASSERT_TRUE(loop.Run(editor.EditDatabasePartTwo()));
    const QString phased = AllRows();

    // Dropping the derived columns discards the first result, so the full run has to work
    // everything out again.
    MakeRaw();
    ASSERT_TRUE(loop.Run(editor.EditFullDatabase()));
    EXPECT_EQ(AllRows(), phased);
}

TEST_F(EarlierBuilderTest, SingleAndListRunsEndAtAnIdentifierWithoutARow)
{
    Add(1);
    Add(3);
    // The duration is taken from the loop's clock and can be compared exactly; the run spends it
    // on its pauses.
    const Duration start = loop.Now();
    editor.SinglePlayerSearchID = 1;
    ASSERT_TRUE(loop.Run(editor.SinglePlayerEdit()));
    EXPECT_EQ(loop.Now() - start, 3s);
    EXPECT_EQ(Rows("OverallPotential"), "91; 0");
    EXPECT_EQ(log.Lines().mid(log.Lines().size() - 3),
        (QStringList {"Single player retrieved", "O'Neil", "Finished editing O'Neil in database."}));

    EXPECT_FALSE(loop.Run(editor.EditSinglePlayer(2)));
    // The lambda turns the list run's `Task<bool>` into a `Task<>` for the loop. It has a name
    // because a coroutine reads its captures from the lambda object, which must live until the run
    // ends.
    const auto listRun = [this]() -> Task<> {
        const std::vector<PlayerId> ids {2, 3};
        co_await editor.EditListOfPlayers(ids);
    };
    EXPECT_FALSE(loop.Run(listRun()));
    // Player 3 exists but follows the missing 2 in the list, so he is still unwritten: the run
    // ended at 2 instead of passing over him.
    EXPECT_EQ(Rows("OverallPotential"), "91; 0");
}

TEST_F(EarlierBuilderTest, AnIdentifierTextIsReadOnceAndABadOneKeepsTheList)
{
    Add(101);
    Add(202);
    Add(303);
    editor.playerIdString = "101 202 303 ";
    editor.AddPlayersToList();
    // The second call reads the text that the first stored back without its trailing blank. The
    // list is replaced, not extended, so it still has three entries.
    editor.AddPlayersToList();
    EXPECT_EQ(editor.editPlayerList, (std::vector<PlayerId> {101, 202, 303}));
    EXPECT_EQ(editor.playerIdString, "101 202 303");
    // The last text is one above the 32-bit range that this edition accepts.
    for (const char* text : {"", "101  202 ", "101 x ", "2147483648 "}) {
        editor.playerIdString = text;
        EXPECT_THROW(editor.AddPlayersToList(), std::invalid_argument) << text;
        EXPECT_EQ(editor.editPlayerList->size(), 3);
    }
    // Player 202 is not in this list, so his overall stays 0 below.
    editor.editPlayerList = {{303, 101}};
    ASSERT_TRUE(loop.Run(editor.EditPlayerList()));
    EXPECT_EQ(log.Lines().filter("Single player retrieved").size(), 2);
    EXPECT_EQ(Rows("Overall"), "91; 0; 91");
}

TEST_F(EarlierBuilderTest, PassesNeedAListAndEndAtAPlayerOutsideTheTable)
{
    Add(1);
    Add(2);
    // No working list has been loaded yet, so both passes must fail although the table has
    // players.
    EXPECT_FALSE(loop.Run(editor.CalculateLevelCap()));
    EXPECT_FALSE(loop.Run(editor.NewCalculateAllOverallRatings()));
    // For an overall of 48 the table has no cap at age 21, which gives 1 and a line in the log,
    // but 84 at age 20, which gives none.
    database.Execute("UPDATE `player export` SET Overall = 48, Age = 21 WHERE PlayerID = 1");
    database.Execute("UPDATE `player export` SET Overall = 48, Age = 20 WHERE PlayerID = 2");
    editor.GetListOfAllPlayers();
    ASSERT_TRUE(loop.Run(editor.CalculateLevelCap()));
    EXPECT_EQ(Rows("LevelCap"), "1; 84");
    EXPECT_TRUE(log.Contains("check level cap in game O'Neil 1 - Overall:48"));
    EXPECT_FALSE(log.Contains("check level cap in game O'Neil 2 - Overall:48"));

    // The list is not loaded again, so the failure shows that the pass reads the row itself and
    // not the overall kept in the list.
    database.Execute("UPDATE `player export` SET Overall = 101 WHERE PlayerID = 1");
    EXPECT_FALSE(loop.Run(editor.CalculateLevelCap()));
    database.Execute("ALTER TABLE `player export` DROP COLUMN BaseContractCost");
    EXPECT_FALSE(loop.Run(editor.AddBaseContractCostToDB()));
    EXPECT_TRUE(log.Contains("BaseContractCost"));
    // Both the single run and the pass check the columns they read, so each logs the missing `Age`
    // once and writes nothing. Without the check, the age would read as 0.
    database.Execute("ALTER TABLE `player export` DROP COLUMN Age");
    const QString before = Rows("Overall");
    EXPECT_FALSE(loop.Run(editor.EditSinglePlayer(2)));
    EXPECT_FALSE(loop.Run(editor.CalculateLevelCap()));
    EXPECT_EQ(log.Lines().filter("has no column \"Age\"").size(), 2);
    EXPECT_EQ(Rows("Overall"), before);
}

TEST_F(EarlierBuilderTest, TheComparisonsReportAndFlagOnlyStandardCards)
{
    for (const PlayerId id : {1, 2, 3, 999'999, 1'000'000}) {
        Add(id);
    }
    for (const PlayerId id : {1, 2, 999'999, 1'000'000}) {
        // Against the first pack, player 2 differs by one point of ability and player 3 is
        // missing. 999,999 is the last identifier compared, and 1,000,000 is passed over.
        Add(id, 0, id == 2 ? 79 : 80, &editor.dbManagerDatapackOne);
        Add(id, 0, 80, &editor.dbManagerDatapackTwo);
    }
    editor.dbManagerDatapackTwo.Execute("UPDATE `player export` SET Weight = 71 WHERE PlayerID = 999999");
    // The value 5 is neither of the flags 0 and 1, so every column that a comparison writes can be
    // told from one that it leaves alone.
    database.Execute("UPDATE `player export` SET DataPackOneChange = 5, DataPackTwoChange = 5");
    const QString untouched = AllRows();
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(loop.Run(editor.CompareDatapacksButton()));
        // This edition names no column for the first comparison's flag, so that comparison only
        // logs and counts, however often it runs.
        EXPECT_EQ(AllRows(), untouched);
        // The count covers all five players, including the featured one that is not compared.
        EXPECT_EQ(editor.playersCompared, 5 * run);
        EXPECT_EQ(editor.changedPlayers, run);
        EXPECT_EQ(editor.newPlayers, run);
    }
    EXPECT_EQ(editor.TotalPlayers, 5);
    EXPECT_TRUE(log.Contains("DataPack 2 Change: O'Neil 2"));
    EXPECT_TRUE(log.Contains("New Player: O'Neil 3"));

    ASSERT_TRUE(loop.Run(editor.CompareDataPacks2()));
    // Players 1 and 2 match the second pack and get 0 in `DataPackTwoChange`; 999,999 has another
    // weight and gets 1. The new player 3 and the featured 1,000,000 get 0 in `DataPackOneChange`
    // instead.
    EXPECT_EQ(Rows("DataPackOneChange DataPackTwoChange"), "5 0; 5 0; 0 5; 5 1; 0 5");
    EXPECT_EQ(log.Lines().filter("Adding 0 to featured players").size(), 1);
    EXPECT_TRUE(log.Contains("DataPack 3 Change 999999"));
    EXPECT_EQ(editor.playersCompared, 10);
}

TEST_F(EarlierBuilderTest, ADatabaseErrorEndsAComparisonAndMakesNoNewPlayer)
{
    Add(1);
    // A pack without its table must end the comparison; taking the failed read for an absent
    // player would report player 1 as new.
    editor.dbManagerDatapackOne.Execute("DROP TABLE `player export`");
    EXPECT_FALSE(loop.Run(editor.CompareDataPacks()));
    Add(1, 0, 80, &editor.dbManagerDatapackTwo);
    // Now the player is found in the second pack, and it is the write of his flag that fails.
    RefuseWritesTo(1);
    EXPECT_FALSE(loop.Run(editor.CompareDataPacks2()));
    EXPECT_EQ(editor.newPlayers, 0);
    EXPECT_FALSE(log.Contains("New Player"));
    EXPECT_FALSE(log.Contains("DataPack Compare Finished"));
    // A closed pack is an error as well, not a pack without players.
    editor.dbManagerDatapackTwo.Close();
    EXPECT_FALSE(loop.Run(editor.CompareDataPacks2()));
}

TEST_F(EarlierBuilderTest, TheTestWriteAndReadBackAndTheDrop)
{
    // The read-back throws while the table has no row for it.
    EXPECT_THROW(editor.TESTCheckUpdatedDatabase(), std::runtime_error);
    Add(811);
    editor.AddOverallValue();
    editor.TESTCheckUpdatedDatabase();
    // No run has rated this card, so the 87 logged by the read-back comes from the test write
    // before it.
    EXPECT_EQ(log.Lines().last(), "87");
    editor.DropTableFromSqliteFile();
    // The drop applies to the first data pack, not to the working database.
    EXPECT_FALSE(
        editor.dbManagerDatapackOne.QueryValue<int>("SELECT 1 FROM sqlite_master WHERE name = 'playerAssignments'"));
}

} // namespace
} // namespace tarnix
