/*
 * Runs the later editor against in-memory SQLite databases and compares the stored rows with
 * literal text. The fixture sets up the main database and the two data packs; a test then adds
 * cards, drives the editor's tasks through `loop`, and reads the outcome back with `Rows`, the
 * counters or the captured log. Two further groups check the level cap table and the elapsed time
 * text without a database.
 */
#include "data/Schema.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TestCard.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class BuilderTest : public testing::Test {
protected:
    BuilderTest()
    {
        // Every `:memory:` connection is a database of its own, so the packs can hold other
        // versions of the same players.
        for (DatabaseManager* each : {&database, &editor.dbManagerDatapackOne, &editor.dbManagerDatapackTwo}) {
            each->Open(":memory:");
            CreatePlayerDatabase(*each);
        }
        // Team 5 plays in competition 9, and team 6 has no entry, which gives the tests a club
        // without a league. The apostrophe exercises quoting.
        database.Execute("INSERT INTO teams (TeamId, Name) VALUES (5, 'St. Anne''s'), (6, 'Strays')");
        database.Execute("INSERT INTO CompetitionEntry VALUES (5, 9)");
        database.Execute("INSERT INTO Regulation (IdCompetition, LeagueName) VALUES (9, 'Coastal')");
        database.Execute("INSERT INTO CountryBin VALUES (0, 'Nowhere', 3)");
    }

    static void Add(DatabaseManager& target, PlayerId id, int ability = 80)
    {
        Player card = TestCard(ability, id);
        card.IdClub = 5;
        Insert(target, "player export", Player::TableColumns(), card);
    }

    /// The values of every row, as SQL literals.
    QString Rows(const QString& columns)
    {
        // "Club TeamName" becomes `quote(Club) || ' ' || quote(TeamName)`. `quote` shows text in
        // quotes, numbers bare and NULL as a word, so a change of storage type shows too. Names
        // are split at single spaces, so an expression must contain none.
        const QString literals = "quote(" + columns.split(' ').join(") || ' ' || quote(") + ")";
        return *database.QueryValue<QString>("SELECT group_concat(" + literals + ", '; ') FROM `player export`");
    }

    void RefuseWritesTo(PlayerId id)
    {
        // Only updates of this row abort, so the player can still be read and fails at the write.
        // The trigger's name is fixed, which allows one call per test.
        database.Execute(QString("CREATE TRIGGER refuse BEFORE UPDATE ON `player export` WHEN old.PlayerID = %1 "
                                 "BEGIN SELECT raise(ABORT, 'refused'); END")
                             .arg(id));
    }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager database;
    // Declared after `database`, because the editor is constructed from it.
    Zuz22DatabaseEditor editor {database};
};

TEST_F(BuilderTest, TrainsByTheComputedCategoryAndStoresMaxAbilitiesAsText)
{
    for (const PlayerId id : {PlayerId(7), 20 * trillion, 55 * trillion}) {
        Add(database, id);
    }
    database.Execute("UPDATE `player export` SET PlayerType = 3, HiddenPlayer = 1 WHERE PlayerID = 7");
    // The second run starts from the rows that the first one wrote and must give the same values,
    // so training may not build on itself. Player 7 is stored as category 3 but ends as 1 and
    // reaches 103; under the stored category it would stay at 91, like the last row.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(loop.Run(editor.EditFullDatabase(false)));
        EXPECT_EQ(Rows("PlayerType Overall OverallPotential MAXOverallCF MAXFinishing MAXDexterityGroup"),
            "1 91 103 103 '88' 12; 4 91 103 103 '88' 12; 3 91 91 91 '80' 0");
    }
    // The hidden player loses the team's name but keeps the league, while the category 4 card
    // keeps the team and gets league 0.
    EXPECT_EQ(Rows("Club TeamName LeagueID LeagueName Continent"),
        "5 '-' 9 'Coastal' 3; 5 'St. Anne''s' 0 '-' 3; 5 'St. Anne''s' 9 'Coastal' 3");
}

TEST_F(BuilderTest, ReducesOnlyStandardCardsAndRatesTheReducedAbilities)
{
    Add(database, 1, 88);
    Add(database, 2, 63);
    Add(database, 3, 62);
    Add(database, 75 * trillion, 88);
    ASSERT_TRUE(loop.Run(editor.EditFullDatabase(true)));
    // Speed falls from 88 to 84, but 63 and 62 both end at 60. The card at 75 trillion keeps its
    // 88. The last column is a comparison, which SQLite returns as 1 when both ratings agree.
    EXPECT_EQ(Rows("Speed GKReach WeakFootAccuracy Overall=overallCF"), "84 40 2 1; 60 40 2 1; 60 40 2 1; 88 88 2 1");
}

TEST_F(BuilderTest, AListGoesOnPastMissingAndFailingPlayersAndOnlyTheFailingOnesCount)
{
    Add(database, 123);
    Add(database, 456);
    EXPECT_TRUE(RunTask(loop, editor.EditListOfPlayers({9}, false)));
    EXPECT_TRUE(log.Contains("****** PLAYER ID 9 MISSING *********"));
    // The doubled and trailing spaces make the whole list fail before any player is written.
    EXPECT_FALSE(loop.Run(editor.RecieveAndEditListOfPlayers("123  456 ", false)));

    RefuseWritesTo(123);
    // The task itself completes although player 123 fails; only the result of `EditListOfPlayers`
    // tells of the failure.
    EXPECT_TRUE(loop.Run(editor.RecieveAndEditListOfPlayers("123 456", false)));
    EXPECT_EQ(Rows("Overall"), "0; 91");
    EXPECT_FALSE(RunTask(loop, editor.EditListOfPlayers({123}, false)));
    EXPECT_TRUE(loop.Run(editor.EditSinglePlayer(123, false)));
    // The three refused writes to player 123 count, one from each call since the trigger. Neither
    // the absent player 9 nor the malformed list adds to them.
    EXPECT_EQ(editor.failedPlayers, 3);
    EXPECT_EQ(log.Lines().count("Finished editing O'Neil in database."), 1);
}

TEST_F(BuilderTest, ColumnPassesWalkTheLoadedList)
{
    Add(database, 7);
    // No list has been loaded yet, so the pass fails rather than succeed over nothing.
    EXPECT_FALSE(loop.Run(editor.CalculateAllOverallRatings()));
    editor.GetListOfAllPlayers();
    editor.gameMode = GameMode::Mobile;
    using Editor = Zuz22DatabaseEditor;
    // The braced list compiles only while all five member pointers have the same type.
    for (const auto pass : {&Editor::CalculateAllOverallRatings, &Editor::CalculateAllMaximumOverallRatings,
             &Editor::AddBaseContractCostToDB, &Editor::CalculateMaxContractCost, &Editor::CalculateLevelCap}) {
        EXPECT_TRUE(loop.Run((editor.*pass)()));
    }
    EXPECT_EQ(Rows("Overall OverallPotential BaseContractCost MaxContractCost LevelCap"), "91 103 1160 1490 28");
}

TEST_F(BuilderTest, TransfersAreCarriedOverOnceEach)
{
    Add(database, 1);
    Add(database, 2);
    database.Execute("CREATE TABLE PlayersBin (PlayerID, IdClub)");
    // Player 1 is already at club 5 and player 2 appears twice, so one change is counted. The last
    // id lies one above `lastComparedId`.
    database.Execute("INSERT INTO PlayersBin VALUES (1, 5), (2, 6), (2, 6), (100000000, 6)");
    ASSERT_TRUE(loop.Run(editor.EditTeamAndLeagues2()));
    EXPECT_TRUE(log.Contains("Players with changed teams: 1"));
    EXPECT_EQ(Rows("IdClub Club TeamName LeagueName"), "5 0 '' ''; 6 6 'Strays' ''");
    ASSERT_TRUE(loop.Run(editor.EditTeamAndLeagues()));
    EXPECT_EQ(Rows("LeagueID"), "9; 0");
}

TEST_F(BuilderTest, DataPackFlagsStayApartAndADatabaseErrorIsNoNewPlayer)
{
    for (const PlayerId id : {1, 2, 3, 1'000'000}) {
        Add(database, id);
        Add(editor.dbManagerDatapackOne, id, id == 1 ? 80 : 79);
    }
    Add(database, 4);
    Add(editor.dbManagerDatapackTwo, 1, 79);
    Add(editor.dbManagerDatapackTwo, 2);
    ASSERT_TRUE(loop.Run(editor.CompareDataPacks()));
    ASSERT_TRUE(loop.Run(editor.CompareDataPacks2()));
    // Player 1 differs only from pack two, players 2 and 3 only from pack one. Player 1,000,000
    // differs from pack one as well, yet is neither flagged nor among the three counted changes.
    EXPECT_EQ(Rows("DataPackOneChange DataPackTwoChange"), "0 1; 1 0; 1 0; 0 0; 0 0");
    EXPECT_EQ(editor.changedPlayers, 3);

    RefuseWritesTo(2);
    EXPECT_FALSE(loop.Run(editor.CompareDataPacks()));
    editor.dbManagerDatapackTwo.Close();
    EXPECT_FALSE(loop.Run(editor.CompareDataPacks2()));
    EXPECT_EQ(editor.newPlayers, 1);
}

TEST_F(BuilderTest, ARawTableGetsItsDerivedColumnsOnce)
{
    const auto makeRaw = [this](const QString& extra) {
        database.Execute("DROP TABLE `player export`");
        database.Execute("CREATE TABLE `player export` (PlayerID, Name, HiddenPlayer, Country, Age" + extra + ")");
        database.Execute("INSERT INTO `player export` (PlayerID, Age) VALUES (7, 25)");
    };
    makeRaw("");
    ColumnCopy::Later().AddNewColumnsToDB(database);
    EXPECT_EQ(database.QueryGeneric("SELECT * FROM `player export`").columns.size(), 5 + 82);
    // Twelve of the additions run here have a log line, and the closing "new columns added" makes
    // thirteen.
    EXPECT_EQ(log.Lines().size(), 13);
    EXPECT_THROW(ColumnCopy::Later().AddNewColumnsToDB(database), DatabaseError);
    EXPECT_FALSE(loop.Run(editor.EditDatabase()));

    // `EditDatabase` does not add `PlayerType`, so this raw table already has it.
    makeRaw(", PlayerType");
    ASSERT_TRUE(loop.Run(editor.EditDatabase()));
    EXPECT_EQ(Rows("Overall LevelCap PlayerType BaseContractCost TeamName MAXSpeed"), "40 2 1 500 '-' NULL");
}

TEST(LevelCapTableTest, HoldsItsCapsAndRefusesPairsOutside)
{
    int caps = 0;
    for (int overall = 40; overall <= 100; ++overall) {
        for (int age = 15; age <= 65; ++age) {
            caps += LevelCapCell(overall, age) != noLevelCap ? 1 : 0;
        }
    }
    // The loops cover 61 overalls by 51 ages, 3111 pairs, of which 971 hold a cap.
    EXPECT_EQ(caps, 971);
    EXPECT_EQ(SetLevelCapToTwo(70, 25), 47);
    EXPECT_EQ(SetLevelCapToTwo(55, 43), 11);
    EXPECT_EQ(SetLevelCapToTwo(48, 21), 2);
    EXPECT_THROW(std::ignore = LevelCapCell(101, 20), std::out_of_range);
    EXPECT_THROW(std::ignore = LevelCapCell(70, 14), std::out_of_range);
}

TEST(StopwatchTest, WritesDaysAndFractionsOnlyWhenThereAreAny)
{
    // 207 seconds are 3 minutes 27, and the fraction is written in units of 100 nanoseconds, hence
    // seven digits.
    EXPECT_EQ(ElapsedText(207s + 123'456'700ns), "00:03:27.1234567");
    EXPECT_EQ(ElapsedText(25h), "1.01:00:00");
}

} // namespace
} // namespace tarnix
