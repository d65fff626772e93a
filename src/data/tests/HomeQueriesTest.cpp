/*
 * Checks the home screen's search for in-form cards against a small in-memory player table, which
 * the fixture builds anew for each test.
 */
#include "data/Schema.h"
#include "data/SimplePlayerQuery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using enum Position;

class HomeQueriesTest : public ::testing::Test {
protected:
    HomeQueriesTest()
    {
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
    }

    /// A standard card in form unless told otherwise.
    void Add(PlayerId id, Position position, int potential, int condition = 3, int type = 1)
    {
        databases.player.Execute("INSERT INTO `player export` (PlayerID, RegisteredPosition, OverallPotential, "
                                 "Condition, PlayerType) VALUES (?, ?, ?, ?, ?)",
            {id, position, potential, condition, type});
    }

    // The query object is made from databases, so databases must be declared first. Both exist
    // before the constructor's body opens the player database.
    Databases databases;
    SimplePlayerQuery players {databases};
};

TEST_F(HomeQueriesTest, EachPositionTakesItsElevenInFormCardsOfHighestPotentialTiesInTableOrder)
{
    // Thirteen centre backs, the last twelve level, and a better one added after them.
    for (PlayerId id = 1; id <= 12; ++id) {
        Add(id, CB, 80);
    }
    Add(13, CB, 90);
    // This card and the next would win on potential but must stay out: 20 for its condition of 2,
    // 21 for its type of 2.
    Add(20, CB, 99, 2);
    Add(21, CB, 99, 3, 2);
    // A second striker counts for both wings: 30 is expected under LWF and RWF, but not under CF.
    Add(30, SS, 85);
    Add(31, LWF, 86);
    Add(32, CF, 70);
    Add(33, RWF, 60);

    const std::array positions {CB, LWF, CB, RWF, CF, GK};
    const std::vector<std::vector<PlayerId>> found = players.SearchForInformPlayersForHomescreenByPosition(positions);
    ASSERT_EQ(found.size(), positions.size());
    // The 90 leads although it was added after the 80s. Ten of the twelve level cards fill the
    // other places, so 11 and 12 drop out.
    const std::vector<PlayerId> backs {13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_THAT(found[0], ElementsAreArray(backs));
    EXPECT_THAT(found[1], ElementsAre(31, 30));
    EXPECT_THAT(found[2], ElementsAreArray(backs));
    EXPECT_THAT(found[3], ElementsAre(30, 33));
    EXPECT_THAT(found[4], ElementsAre(32));
    EXPECT_TRUE(found[5].empty());
}

} // namespace
} // namespace tarnix
