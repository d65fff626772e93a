/*
 * Covers the finder that copies new cards from the staging table PlayersBin into `player export`,
 * marks them in the New column, gives them condition ratings and hands them to the
 * Zuz22DatabaseEditor. The order of calls matters: the ratings and the hand-over work on the cards
 * found by an earlier search and refuse to start without one. A second search compares the player
 * table with a previous pack's database instead of the staging table.
 */
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "tools/dev/Zuz22NewPlayerFinder.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class NewPlayerFinderTest : public testing::Test {
protected:
    NewPlayerFinderTest()
    {
        for (DatabaseManager* each : {&database, &previous}) {
            each->Open(":memory:");
            CreatePlayerDatabase(*each);
        }
        // The staging table has the player table's columns, in the reverse order.
        QStringList columns;
        // Prepending reverses the order, so a copy by column position instead of by name would mix
        // up the values.
        for (const QString& column : Columns("player export")) {
            columns.prepend('`' + column + '`');
        }
        // `WHERE 0` takes over the columns without any row. A table made this way has no unique
        // key, so tests can stage one identifier twice.
        database.Execute("CREATE TABLE PlayersBin AS SELECT " + columns.join(", ") + " FROM `player export` WHERE 0");
        database.Execute("CREATE TABLE PlayerWeekly (id INTEGER, condition INTEGER, other TEXT)");
    }

    QStringList Columns(const QString& table)
    {
        const auto names = database.QueryColumn<QString>("SELECT name FROM pragma_table_info(?)", {table});
        return {names.begin(), names.end()};
    }

    void Stage(PlayerId id, const QString& name = "Staged", int boost = 0)
    {
        Player card = TestCard(80, id);
        card.Name = name;
        card.BoostID = boost;
        Insert(database, "PlayersBin", Player::TableColumns(), card);
    }

    void Run(Task<> task) { ASSERT_TRUE(loop.Run(std::move(task))); }

    // The query has to name its column `row`. No rows give an empty text, because group_concat is
    // then NULL.
    QString Rows(const QString& sql)
    {
        return database.QueryValue<QString>("SELECT group_concat(row, '; ') FROM (" + sql + ")").value_or("");
    }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager database;
    DatabaseManager previous;
    Zuz22DatabaseEditor editor {database};
    Zuz22NewPlayerFinder finder {database, previous, editor};
};

TEST_F(NewPlayerFinderTest, CopiesByColumnNameTheFirstRowOfEachNewCardAndMarksByRange)
{
    // Already has a card, so the staged 12 must not replace its name or boost, nor mark it.
    Insert(database, "player export", Player::TableColumns(), TestCard(70, 12));
    // The identifiers sit on the edges of the ranges. Those below 50000000000000 and from
    // 80000000000001 to 99999999999999 are marked with 1. The ones from 50000000000000 to
    // 80000000000000, and 100000000000000, are copied but keep New as NULL.
    for (const PlayerId id : {PlayerId(12), 49'999'999'999'999, 50'000'000'000'000, 80'000'000'000'000,
             80'000'000'000'001, 99'999'999'999'999, 100'000'000'000'000}) {
        Stage(id, "Card", 7);
    }
    Stage(34, "First", 3);
    // Of two rows for one identifier only the first is copied, so 34 ends as First with boost 3.
    Stage(34, "Second", 4);
    Run(finder.FindAndInsertNewPlayers());

    EXPECT_EQ(Rows("SELECT PlayerID || ' ' || Name || ' ' || BoostID || ' ' || ifnull(New, '-') || ' ' || "
                   "LevelCap AS row FROM `player export` ORDER BY rowid"),
        "12 O'Neil 0 - 30; 49999999999999 Card 7 1 30; 50000000000000 Card 7 - 30; 80000000000000 Card 7 - 30; "
        "80000000000001 Card 7 1 30; 99999999999999 Card 7 1 30; 100000000000000 Card 7 - 30; 34 First 3 1 30");
    // Nine rows were staged. Without the known 12 and the second 34, seven are new.
    EXPECT_EQ(finder.totalPlayers, 9);
    EXPECT_EQ(finder.newPlayersCount, 7);
    EXPECT_EQ(finder.playersSearched, 0);
    EXPECT_TRUE(log.Contains("34 First"));
    EXPECT_EQ(log.Lines().last(), "Finished New Player Search");
}

TEST_F(NewPlayerFinderTest, RefusesTablesOfOtherColumnsBeforeCopyingAnyone)
{
    Stage(34);
    // Tries an extra column on either side. The middle statement only restores the staging table,
    // so the loop skips the check for it.
    for (const char* change : {"ALTER TABLE PlayersBin ADD COLUMN Extra INTEGER",
             "ALTER TABLE PlayersBin DROP COLUMN Extra", "ALTER TABLE `player export` ADD COLUMN Only INTEGER"}) {
        database.Execute(change);
        if (QString(change).contains("DROP")) {
            continue;
        }
        // The refusal happens inside the task, so Run() returns false instead of the call
        // throwing.
        EXPECT_FALSE(loop.Run(finder.FindAndInsertNewPlayers())) << change;
        EXPECT_EQ(*database.QueryValue<int>("SELECT count(*) FROM `player export`"), 0);
    }
}

TEST_F(NewPlayerFinderTest, ACopyWhoseMarkFailsIsUndoneSoThatTheNextRunFindsItNew)
{
    Stage(34);
    // The trigger lets the copy through and makes the mark fail. If the copy stayed, the next run
    // would take 34 for a known card and never mark it.
    database.Execute("CREATE TRIGGER refuse BEFORE UPDATE OF New ON `player export` "
                     "BEGIN SELECT raise(ABORT, 'refused'); END");
    EXPECT_FALSE(loop.Run(finder.FindAndInsertNewPlayers()));
    EXPECT_EQ(*database.QueryValue<int>("SELECT count(*) FROM `player export`"), 0);
    database.Execute("DROP TRIGGER refuse");
    Run(finder.FindAndInsertNewPlayers());
    EXPECT_EQ(Rows("SELECT PlayerID || ' ' || New AS row FROM `player export`"), "34 1");
}

TEST_F(NewPlayerFinderTest, RunOneMarksTheCardsThatThePreviousPackLacksButNotFeaturedOnes)
{
    // 2, 3 and 4 are left out for their type, and 6 is in the previous pack. That leaves 1 and 5
    // to mark, with 1, 5 and 6 counted as searched.
    for (const auto& [id, type] : {std::pair(PlayerId(1), CardType::Standard), {2, CardType::Featured},
             {3, CardType::Trending}, {4, CardType::Highlight}, {5, CardType::Icon}, {6, CardType::Standard}}) {
        Player card = TestCard(80, id);
        card.PlayerType = type;
        Insert(database, "player export", Player::TableColumns(), card);
    }
    Insert(previous, "player export", Player::TableColumns(), TestCard(80, 6));
    Run(finder.FindNewPlayersFromNewDataPack());
    EXPECT_EQ(Rows("SELECT PlayerID AS row FROM `player export` WHERE New = 1"), "1; 5");
    EXPECT_EQ(finder.playersSearched, 3);
    EXPECT_EQ(finder.newPlayers, QStringList({"O'Neil", "O'Neil"}));
}

TEST_F(NewPlayerFinderTest, GivesTheNewCardsTheConditionOfTheirBaseIdentifierAndHandsThemToTheBuilder)
{
    EXPECT_THROW(finder.SetPlayerConditionRatings(), std::logic_error);
    EXPECT_THROW(static_cast<void>(finder.CalculatePlayerOveralls()), std::logic_error);
    const PlayerId special = 10'000'000'000'001;
    Stage(special);
    Stage(35);
    Stage(36);
    // The long identifier finds its 4 under its base identifier 7512065. 35 has two rows: the
    // first wins, and its 0 is kept as a real value. 36 has no row and gets 2, and it still counts
    // as updated.
    database.Execute("INSERT INTO PlayerWeekly VALUES (7512065, 4, 'x'), (35, 0, 'y'), (35, 3, 'z')");
    Run(finder.FindAndInsertNewPlayers());
    finder.SetPlayerConditionRatings();
    EXPECT_EQ(Rows("SELECT PlayerID || ' ' || Condition AS row FROM `player export` ORDER BY PlayerID"),
        "35 0; 36 2; 10000000000001 4");
    EXPECT_EQ(finder.updatedConditionRatings, 3);

    Run(finder.CalculatePlayerOveralls());
    // Standard cards are lowered first.
    EXPECT_EQ(Rows("SELECT Overall AS row FROM `player export` ORDER BY PlayerID"), "87; 87; 91");
}

TEST_F(NewPlayerFinderTest, AHandOverOfNoNewPlayerIsRefused)
{
    Run(finder.FindAndInsertNewPlayers());
    EXPECT_EQ(log.Lines().last(), "Finished New Player Search");
    // A search was made, so the call no longer throws as it does without one. The empty list makes
    // the task fail instead.
    EXPECT_FALSE(loop.Run(finder.CalculatePlayerOveralls()));
}

TEST_F(NewPlayerFinderTest, ColumnsComeAndGoAsTheToolsAsk)
{
    // A bare database with two columns per table, since the fixture's tables are already complete.
    // `editor` still points to the fixture's database, which is harmless because no overalls are
    // calculated here.
    DatabaseManager raw;
    raw.Open(":memory:");
    raw.Execute("CREATE TABLE `player export` (PlayerID INTEGER, Name TEXT)");
    raw.Execute("CREATE TABLE PlayersBin (PlayerID INTEGER, Name TEXT)");
    raw.Execute("INSERT INTO `player export` VALUES (1, 'a'), (2, 'b')");
    Zuz22NewPlayerFinder fresh(raw, previous, editor);
    fresh.AddNewColumnToPlayerExport();
    EXPECT_THROW(fresh.AddNewColumnToPlayerExport(), DatabaseError);
    raw.Execute("UPDATE `player export` SET New = 1");
    fresh.ResetNewColumn();
    // Resetting means NULL, not 0.
    EXPECT_EQ(*raw.QueryValue<int>("SELECT count(*) FROM `player export` WHERE New IS NULL"), 2);
    fresh.AddNewColumnsToDB();
    const auto staged = raw.QueryColumn<QString>("SELECT name FROM pragma_table_info('PlayersBin')");
    // PlayersBin grows from 2 columns to 84, with BoostID as the last.
    EXPECT_EQ(staged.size(), 84u);
    EXPECT_EQ(staged.back(), "BoostID");
    raw.Execute("CREATE TABLE PlayerWeekly (id INTEGER)");
    fresh.DeleteUnwantedTables();
    // The query returns no value once both tables are gone.
    EXPECT_FALSE(raw.QueryValue<int>("SELECT 1 FROM sqlite_master WHERE name IN ('PlayersBin', 'PlayerWeekly')"));
}

} // namespace
} // namespace tarnix
