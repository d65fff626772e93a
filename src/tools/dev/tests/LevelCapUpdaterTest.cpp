/*
 * Checks how level caps and costs move from the staging table levelCapDB into the player cards.
 * Each run selects players, updates them and keeps them in newPlayerList, which
 * CalculatePlayerOveralls() later hands to the Zuz22DatabaseEditor, so a run has to come first.
 * Rows() shows all cards as one text, so the expectations also prove which cards and columns
 * stayed untouched.
 */
#include "tools/dev/LevelCapUpdater.h"
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class LevelCapUpdaterTest : public testing::Test {
protected:
    LevelCapUpdaterTest()
    {
        database.Open(":memory:");
        CreatePlayerDatabase(database);
        database.Execute("CREATE TABLE levelCapDB (PlayerID INTEGER, LevelCap INTEGER, Cost INTEGER, "
                         "BoostID INTEGER, Variation INTEGER)");
        database.Execute("CREATE TABLE random (PlayerID INTEGER)");
        // Players 1 and 2 are Standard, 3 is Featured and 4 is an Icon. Variation 9 occurs in no
        // staged row, so an overwritten variation is visible.
        for (const auto& [id, type] : {std::pair(PlayerId(1), CardType::Standard), {2, CardType::Standard},
                 {3, CardType::Featured}, {4, CardType::Icon}}) {
            Player card = TestCard(80, id);
            card.PlayerType = type;
            card.Variation = 9;
            Insert(database, "player export", Player::TableColumns(), card);
        }
        // Player 2 is the only new one.
        database.Execute("UPDATE `player export` SET New = 1 WHERE PlayerID = 2");
        // Player 1 is staged twice, to tell the first row from the last. 2 and 3 have no staged
        // row, and 99 has no card.
        database.Execute("INSERT INTO levelCapDB VALUES (1, 40, 7, 11, 2), (1, 41, 8, 12, 3), (4, 50, 9, 13, 4), "
                         "(99, 60, 1, 14, 5)");
    }

    // Each card reads as PlayerID, LevelCap, Cost, Variation, BoostID.
    QString Rows()
    {
        return *database.QueryValue<QString>("SELECT group_concat(PlayerID || ' ' || LevelCap || ' ' || Cost || ' ' || "
                                             "Variation || ' ' || BoostID, '; ') FROM `player export`");
    }

    // A failed assertion here leaves only this helper, and the test goes on.
    void Run(Task<> task) { ASSERT_TRUE(loop.Run(std::move(task))); }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager database;
    Zuz22DatabaseEditor editor {database};
    LevelCapUpdater updater {database, editor};
};

TEST_F(LevelCapUpdaterTest, GroupRunsTakeTheFirstStagedRowOrTheDefaults)
{
    // A selected player without a staged row gets cap 5 and cost 0, as 2 does in the first case.
    // Player 1 gets 40 and 7 from its first row, not 41 and 8. Only the legends run also takes the
    // variation, which turns 4's 9 into 4, and none of these runs writes the boost.
    const std::pair<Task<> (LevelCapUpdater::*)(), const char*> cases[] = {
        {&LevelCapUpdater::UpdateLevelCapAndCostForNewPlayers, "1 30 0 9 0; 2 5 0 9 0; 3 30 0 9 0; 4 30 0 9 0"},
        {&LevelCapUpdater::UpdateLevelCapAndCostForBasePlayers, "1 40 7 9 0; 2 5 0 9 0; 3 30 0 9 0; 4 30 0 9 0"},
        {&LevelCapUpdater::UpdateLevelCapAndCostForFeaturedPlayers, "1 30 0 9 0; 2 30 0 9 0; 3 5 0 9 0; 4 30 0 9 0"},
        {&LevelCapUpdater::UpdateLevelCapAndCostForLegendsPlayers, "1 30 0 9 0; 2 30 0 9 0; 3 30 0 9 0; 4 50 9 4 0"},
        {&LevelCapUpdater::AddInitialLevelCapAndCostForAllPlayers, "1 40 7 9 0; 2 5 0 9 0; 3 5 0 9 0; 4 50 9 9 0"},
    };
    for (const auto& [run, expected] : cases) {
        // Undoes the previous case, so that each run starts from the same cards.
        database.Execute("UPDATE `player export` SET LevelCap = 30, Cost = 0, Variation = 9, BoostID = 0");
        Run((updater.*run)());
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(log.Lines().last(), QString("%1completed").arg(updater.newPlayerList->size()));
        EXPECT_EQ(updater.playersCompleted, updater.totalPlayers);
    }
}

TEST_F(LevelCapUpdaterTest, TheStagingRunWritesEveryRowInTurnAndOnlyTheAskedColumns)
{
    // Here the rows are applied in order and the last one wins, so player 1 ends at 41 and 8.
    // Players 2 and 3 are not staged and keep 30 and 0 instead of getting the defaults. The flags
    // add the variation (3 for player 1) and the boost (12) independently of each other.
    const std::tuple<bool, bool, const char*> cases[] = {
        {false, false, "1 41 8 9 0; 2 30 0 9 0; 3 30 0 9 0; 4 50 9 9 0"},
        {true, false, "1 41 8 3 0; 2 30 0 9 0; 3 30 0 9 0; 4 50 9 4 0"},
        {false, true, "1 41 8 9 12; 2 30 0 9 0; 3 30 0 9 0; 4 50 9 9 13"},
        {true, true, "1 41 8 3 12; 2 30 0 9 0; 3 30 0 9 0; 4 50 9 4 13"},
    };
    for (const auto& [variation, boost, expected] : cases) {
        database.Execute("UPDATE `player export` SET LevelCap = 30, Cost = 0, Variation = 9, BoostID = 0");
        Run(updater.UpdateLevelCapAndCostForAllPlayersInLevelcapdb(variation, boost));
        EXPECT_EQ(Rows(), expected);
        // The list has one entry per staged row: 1 twice, 4 and 99.
        EXPECT_EQ(updater.newPlayerList->size(), 4u); // The unknown 99 too, whom the builder will miss.
    }
}

TEST_F(LevelCapUpdaterTest, TheCostCorrectionStopsAtAPlayerWithoutAStagedRow)
{
    // The order matters: 4 is corrected to its staged cost 9, 2 has no staged row and stops the
    // run, and 1 is never reached. The cost already written for 4 stays.
    database.Execute("INSERT INTO random VALUES (4), (2), (1)");
    EXPECT_THROW(updater.UpdateItalianPlayersCost(), DatabaseError);
    EXPECT_EQ(Rows(), "1 30 0 9 0; 2 30 0 9 0; 3 30 0 9 0; 4 30 9 9 0");
    EXPECT_TRUE(log.Contains("4 - 9"));
    EXPECT_FALSE(log.Contains("finished italian player cost update"));
}

TEST_F(LevelCapUpdaterTest, HandsTheTouchedPlayersToTheBuilder)
{
    // Without an earlier run there is no list to hand over, and the call itself throws.
    EXPECT_THROW(static_cast<void>(updater.CalculatePlayerOveralls(false)), std::logic_error);
    Run(updater.UpdateLevelCapAndCostForBasePlayers());
    Run(updater.CalculatePlayerOveralls(false));
    // Only the Standard cards 1 and 2 were in the list. The other two keep Overall 0.
    EXPECT_EQ(*database.QueryValue<QString>("SELECT group_concat(Overall, ' ') FROM `player export`"), "91 91 0 0");
    EXPECT_EQ(log.Lines().last(), "completed");
    updater.DeleteUnwantedTables();
    EXPECT_THROW(static_cast<void>(updater.UpdateLevelCapAndCostForBasePlayers()), DatabaseError);
}

} // namespace
} // namespace tarnix
