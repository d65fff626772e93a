/*
 * Checks the training that lifts a card to wanted abilities within its points. Each case builds a
 * card of seventies, passes it to TrainToTargets with its targets and reads the result from that
 * same card. A refusal is a false return; a success also fills the allocation, the abilities and
 * the overall.
 */
#include "search/finder/GemTraining.h"

#include "progression/CardTraining.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using Group = TrainingGroup;

Player CardWithPoints(int points)
{
    // Inverts the level rule: each level above the first brings two points, so 14 points need
    // level 8 and -2 gives a cap of 0. Odd numbers lose a point in the division.
    Player card = TestCard(70);
    card.LevelCap = points / 2 + 1;
    return card;
}

TEST(GemTraining, AGroupCostsItsLargestShortfall)
{
    GemTargets targets;
    targets.abilities[Ability::BallControl] = 75;
    targets.abilities[Ability::TightPossession] = 79; // 9 steps, 15 points
    targets.abilities[Ability::Speed] = 71;
    targets.abilities[Ability::Curl] = 60;

    Player poor = CardWithPoints(14);
    EXPECT_FALSE(TrainToTargets(poor, targets));
    // A refused card must come back unchanged, without a partial allocation.
    EXPECT_EQ(poor, CardWithPoints(14));

    Player card = CardWithPoints(16);
    ASSERT_TRUE(TrainToTargets(card, targets));
    // Nine steps cover both ball targets, because a group pays for its largest shortfall and not
    // for the sum. Their 15 points leave one for the single step in the fifth group.
    EXPECT_EQ(card.maxAllocation, (Allocation {{0, 0, 9, 0, 1}}));
    EXPECT_EQ(card.abilities[Ability::Dribbling], 79);
    // A target of 60 lies below the card's 70 and must not lower it.
    EXPECT_EQ(card.abilities[Ability::Curl], 70);
}

TEST(GemTraining, CardsWithoutPointsStayOnlyWhileTheyNeedNone)
{
    GemTargets targets {.tps = highestTps, .allocationOption = allocateForRegistered};
    Player uncapped = CardWithPoints(-2);
    EXPECT_FALSE(TrainToTargets(uncapped, targets));

    Player trending = TestCard(70);
    trending.PlayerType = CardType::Trending;
    trending.abilities[Ability::GKReach] = 12;
    ASSERT_TRUE(TrainToTargets(trending, targets));
    EXPECT_EQ(trending.maxAllocation, Allocation {});
    EXPECT_EQ(trending.abilities[Ability::GKReach], 40);
    EXPECT_GT(trending.Overall, CalculateOverall22(trending));

    targets.abilities[Ability::Speed] = 71;
    EXPECT_FALSE(TrainToTargets(trending, targets));
}

TEST(GemTraining, LeftOverPointsGoToTheChosenPosition)
{
    Player card = CardWithPoints(10);
    card.proficiencies[Position::CB] = fullProficiency;
    ASSERT_TRUE(TrainToTargets(card, {.allocationOption = static_cast<int>(Position::CB)}));
    EXPECT_EQ(card.RegisteredPosition, Position::CB);
    EXPECT_EQ(card.maxAllocation, (Allocation {{0, 0, 0, 0, 0, 4, 5}}));
    EXPECT_EQ(card.Overall, Overall(card.abilities, Position::CB, card.Height));
}

TEST(GemTraining, GoalkeepingRaisesJumpAsOnTheOpenedCardButNeverPaysForIt)
{
    GemTargets targets;
    targets.abilities[Ability::GKAwareness] = 74;
    targets.abilities[Ability::Jump] = 72;
    Player card = TestCard(70);
    CardTraining opened(card);

    ASSERT_TRUE(TrainToTargets(card, targets));
    EXPECT_EQ(card.maxAllocation[Group::AerialStrength], 2);
    // Two aerial steps reach the wanted 72, and the four goalkeeping steps for GKAwareness add
    // four more: 70 + 2 + 4 = 76.
    EXPECT_EQ(card.abilities[Ability::Jump], 76);
    opened.points.SetAllPotentialButtons(card.maxAllocation);
    EXPECT_EQ(opened.Form().stats, card.abilities);
}

} // namespace
} // namespace tarnix
