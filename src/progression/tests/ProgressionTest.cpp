/*
 * Checks the point budget, the automatic spending, the experience formula and a card's training
 * against fixed expected numbers. The budget and formula tests call their code directly, while the
 * last two go through `CardTraining` and so cover how budget, level and spending work together.
 */
#include "progression/CardTraining.h"
#include "progression/MaxOut.h"
#include "support/Printers.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum TrainingGroup;

TEST(ProgressPointsTest, AMoveIsSteppedBackToWhatTheBudgetAffords)
{
    ProgressPointsController points;
    points.CalculateMaxProgressPoints(30);
    points.SetAllPotentialButtons({{0, 0, 10, 12}});
    // Ten increments cost 4 + 8 + 6 = 18 and twelve cost 24, which leaves 16 of 58.
    EXPECT_EQ(points.ProgressPointsText(), "16/58");
    points.SetSliderGuarded(Shooting, 10);
    // Nine increments cost 15 and the tenth 3 more, so 16 free points stop the slider at 9.
    EXPECT_EQ(points.GetAllPotentialButtonValues()[Shooting], 9);
    EXPECT_EQ(points.ProgressPointsText(), "1/58");

    // An allocation of zeros without a hard reset changes nothing.
    points.SetAllPotentialButtons({});
    EXPECT_EQ(points.ProgressPointsText(), "1/58");
    points.SetAllPotentialButtons({{0, 0, 3}}, true);
    EXPECT_EQ(points.ProgressPointsText(), "55/58");
}

TEST(ProgressPointsTest, ANewBudgetCountsTheSameIncrementsAgain)
{
    ProgressPointsController points;
    for (int card = 0; card < 2; ++card) {
        points.CalculateMaxProgressPoints(30);
        points.SetSliderGuarded(Dexterity, 12);
        // Twelve increments cost 24 of 58 in both rounds; what the first round spent must not
        // lower the second budget.
        EXPECT_EQ(points.GetRemainingPoints(), 34);
    }
}

TEST(MaxOutTest, SpendsByPositionWeight)
{
    struct Case {
        Position position;
        int points;
        Allocation start;
        Allocation expected;
    };
    // In the first case Dexterity takes four points at weight 419 and Shooting four at 382. Their
    // next increments cost 2, which halves their gain, so Low Body Strength at 259 takes the last
    // two. A negative budget buys nothing.
    const Case cases[] = {
        {Position::CF, 10, {}, {{4, 0, 0, 4, 2}}},
        {Position::CF, 58, {}, {{8, 0, 5, 12, 8, 4}}},
        {Position::GK, 58, {}, {{0, 0, 0, 0, 0, 4, 0, 12, 10, 8}}},
        {Position::CB, 58, {}, {{0, 0, 0, 4, 5, 8, 15}}},
        {Position::RB, 192, {}, {{4, 9, 8, 12, 24, 8, 16, 1}}},
        {Position::AMF, 1, {}, {{0, 0, 1}}},
        {Position::CF, 46, {{0, 0, 0, 8}}, {{11, 0, 5, 9, 8, 4}}},
        {Position::CF, -2, {}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TestMaxOut(each.position, each.points, each.start).values, each.expected.values);
    }
}

TEST(ExperienceTest, RoundsInSinglePrecision)
{
    // The third and fourth cases lie outside the tables and take their end entries. In the last,
    // exact arithmetic would give 16088436 gathered; the total exceeds 2^24, where floats are 2
    // apart, and rounding makes it 16088438.
    const std::pair<std::array<int, 4>, Experience> cases[] = {
        {{1, 30, 25, 85}, {0, 77220}},
        {{10, 30, 25, 85}, {4554, 72666}},
        {{0, 2, 5, 70}, {0, 100}},
        {{50, 150, 15, 60}, {114760, 735980}},
        {{5, 40, 33, 90}, {4866, 599039}},
        {{81, 93, 44, 96}, {16088438, 7477142}},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(std::apply(ExperienceNeededUntilMaxLevel, input), expected) << input[0] << ' ' << input[1];
    }
}

TEST(CardTrainingTest, MaxOutUsesPointsThatWereFreedAgain)
{
    CardTraining training(TestCard());
    training.points.SetSliderGuarded(Passing, 19);
    training.points.ResetSliders();
    training.MaxOut();
    EXPECT_EQ(training.points.GetRemainingPoints(), 0);
    EXPECT_EQ(training.Form().overall, 103);

    training.SetCustomLevelCap(999);
    // 298 is 2 × 150 − 2, so a cap of 999 counts as level 150, and the earlier increments are
    // gone.
    EXPECT_EQ(training.points.ProgressPointsText(), "298/298");
}

TEST(CardTrainingTest, ACardWithoutLevelsStaysAsItIs)
{
    for (const int cap : {0, 1}) {
        Player card = TestCard();
        card.LevelCap = cap;
        CardTraining training(card);
        training.SetLevel(5);
        // A budget of no points affords no increment, so the overall below must stay at 91.
        training.points.SetSliderGuarded(Shooting, 1);
        training.MaxOut();
        EXPECT_EQ(training.Level(), 1);
        EXPECT_EQ(training.Form().overall, 91);
        EXPECT_EQ(training.ExperienceAtLevel(), Experience());
    }
}

} // namespace
} // namespace tarnix
