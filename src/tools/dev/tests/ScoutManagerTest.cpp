/*
 * Runs the scout's profile calculation on a frame loop, against an in-memory database of three
 * cards, and checks what the manager holds after asking for a hidden, a listed and an absent
 * player in turn.
 */
#include "tools/dev/ScoutManager.h"
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(ScoutManagerTest, GathersTheProfileInScreenOrderAndKeepsItForAnUnknownPlayer)
{
    LogCapture log;
    FrameLoop loop;
    DatabaseManager database;
    database.Open(":memory:");
    CreatePlayerDatabase(database);
    Player card = TestCard(80, 7);
    card.abilities[Ability::TightPossession] = 91;
    card.abilities[Ability::Dribbling] = 92;
    card.Club = 5;
    Insert(database, "player export", Player::TableColumns(), card);
    Player hidden = TestCard(80, 8);
    hidden.HiddenPlayer = 1;
    Insert(database, "player export", Player::TableColumns(), hidden);
    Insert(database, "player export", Player::TableColumns(), TestCard(80, 1'000'000));

    ScoutManager scout(database);
    scout.playerID = 8;
    ASSERT_TRUE(loop.Run(scout.CalculateScouts()));
    // Only card 7 is listed: 8 is hidden, and 1,000,000 is left out too. The run for the hidden
    // player still succeeds.
    EXPECT_EQ(scout.scoutDBplayers.size(), 1u);
    scout.playerID = 7;
    ASSERT_TRUE(loop.Run(scout.CalculateScouts()));
    ASSERT_EQ(scout.abilities.size(), 27u);
    // The two abilities were given different values, so a swapped order would show.
    EXPECT_EQ(scout.abilities[2], 91);
    EXPECT_EQ(scout.abilities[3], 92);
    EXPECT_EQ(scout.abilities.back(), 2);
    EXPECT_EQ(scout.clubInt, 5);
    EXPECT_EQ(scout.position, static_cast<int>(Position::CF));
    EXPECT_EQ(log.Lines().mid(log.Lines().size() - 2), QStringList({"List of all player retrieved", "1"}));

    scout.playerID = 9;
    // No card has the id 9: the run fails, and the profile of player 7 stays in place.
    EXPECT_FALSE(loop.Run(scout.CalculateScouts()));
    EXPECT_EQ(scout.clubInt, 5);
    EXPECT_TRUE(scout.Profile().contains("TightPossession: 91"));
}

} // namespace
} // namespace tarnix
