/*
 * Pins ratings, displayed forms, inspire marks and contract costs to exact numbers. Most cases
 * start from TestCard and change a few abilities, so that a shift in a weight, a truncation or the
 * order of steps alters an expected value. Several inputs sit on a boundary or outside the valid
 * range to fix what happens there.
 */
#include "ratings/ContractCostCalculator.h"
#include "ratings/InspireScript.h"
#include "ratings/PlayerFormCalculator.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum Ability;

TEST(OverallTest, FollowsTeamPlaystyleAndFamiliarity)
{
    // Playstyles 150 and -5 give the results of 100 and 50, because TPS clamps them. Familiarity 3
    // is unknown, so its zero multipliers push the rating down to the floor of 40.
    const std::pair<Modifiers, int> cases[] = {{{70, 2}, 91}, {{70, 1}, 84}, {{70, 0}, 70}, {{100, 2}, 94},
        {{150, 2}, 94}, {{50, 2}, 47}, {{-5, 2}, 47}, {{70, 3}, 40}};
    for (const auto& [modifiers, expected] : cases) {
        EXPECT_EQ(CalculateOverall22(TestCard(), modifiers), expected) << modifiers.tps << ' ' << modifiers.familiarity;
    }
    // Displayed stats ignore playstyle 100 at full familiarity and stay at 91, where
    // CalculateOverall22 gives 94.
    EXPECT_EQ(CalculateOverallFinal(TestCard().abilities, Position::CF, 180, {100, 2}), 91);
    EXPECT_GT(CalculateOverallFinal(TestCard().abilities, Position::CF, 180, {100, 1}), 84);
}

// The LMF and RMF columns differ only in Dribbling (122 against 110) and TightPossession (61
// against 73). With 99 and 40 that is 12 * 74 - 12 * 15 = 708 thousandths, enough here to separate
// 77 from 76.
TEST(OverallTest, ChoosesTheColumnByName)
{
    Abilities abilities = TestCard(70).abilities;
    abilities[Dribbling] = 99;
    abilities[TightPossession] = 40;
    EXPECT_EQ(Overall(abilities, Position::LMF, 175), 77);
    EXPECT_EQ(Overall(abilities, Position::RMF, 175), 76);
    EXPECT_EQ(Overall(abilities, Position(-1), 175), Overall(abilities, Position::CF, 175));
    // A height of 120 lies below the counted range and adds nothing, so the floor decides.
    EXPECT_EQ(Overall({}, Position::GK, 120), 40);
}

// As a float, 0.80 is slightly above 0.8, so 80 loses 15.99… and truncates to a loss of 15, giving
// 65; a double would give 64. The float 1.025 is slightly low, so 80 gains only 1.
TEST(OverallTest, TruncatesSinglePrecisionMultipliers)
{
    EXPECT_EQ(convert_attr(80, 1, FamiliarityArray(0)[0]), 65);
    EXPECT_EQ(convert_attr(50, 1, FamiliarityArray(1)[0]), 47);
    EXPECT_EQ(convert_attr(80, TPS(95), 1), 81);
    EXPECT_EQ(convert_attr(50, TPS(90), 1), 50);
    EXPECT_EQ(convert_attr(99, TPS(100), 1), 101);
}

// Finishing is trained from 80 to 84. Playstyle 50 takes it to 55 and condition A adds 4, giving
// 59; at neutral playstyle it reaches 88.
TEST(PlayerFormTest, AppliesTrainingPlaystyleConditionCapAndBoostInOrder)
{
    Player player = TestCard(73);
    player.abilities[Finishing] = 80;
    player.abilities[Stamina] = 97;
    player.abilities[Aggression] = 75;
    player.abilities[LowPass] = 35;
    FormChoices choices;
    choices.allocation = {{4, 0, 0, 0, 5, 2, 3, 3}};
    ASSERT_EQ(PlayerFormDropdown(player, choices).overall, 86);
    EXPECT_EQ(PlayerFormDropdown(player, choices).stats[Jump], 78);

    choices.condition = ConditionChoice::E;
    // LowPass starts at 35, is lifted to 40 by the first clamp and then loses 7.
    EXPECT_EQ(PlayerFormDropdown(player, choices).stats[LowPass], 33);
    choices.condition = ConditionChoice::A;
    choices.tps = 50;
    EXPECT_EQ(PlayerFormDropdown(player, choices).stats[Finishing], 59);

    choices.tps = 70;
    choices.boost[Stamina] = 1;
    choices.boost[Dribbling] = 3;
    const Abilities stats = PlayerFormDropdown(player, choices).stats;
    EXPECT_EQ(stats[Finishing], 88);
    // Stamina is capped at 99 before its boost of 1, which shows that the boost comes last.
    EXPECT_EQ(stats[Stamina], 100);
    // Aggression gains 3 from training and nothing from the condition.
    EXPECT_EQ(stats[Aggression], 78);
    EXPECT_EQ(stats[Dribbling] - stats[TightPossession], 3);
    EXPECT_EQ(stats[WeakFootAccuracy], 2);
}

TEST(PlayerFormTest, OnlyThePlayerScreenRatesPositionsByFamiliarity)
{
    EXPECT_EQ(PlayerFormDropdown(TestCard()).overalls[Position::SS], 84);
    EXPECT_EQ(PlayerFormDropdown(TestCard(), {.useFamiliarity = false}).overalls,
        CalculateAllOverallPositions(TestCard().abilities, 180));
}

// Ratings 62 and 63 lie on either side of a row boundary. A rating of 120 still finds a row, and
// an unknown condition gives no bonus.
TEST(PlayerFormTest, TheConditionTableEndsInItsLastRow)
{
    EXPECT_EQ(ConditionSelector23(ConditionChoice::A, 62)[0], 14);
    EXPECT_EQ(ConditionSelector23(ConditionChoice::A, 63)[0], 13);
    EXPECT_EQ(ConditionSelector23(ConditionChoice::E, 120), (std::array {-4, -8, -11}));
    EXPECT_EQ(ConditionSelector23(ConditionChoice(7), 80), (std::array {0, 0, 0}));
}

TEST(InspireTest, MarksFollowStatsAndSkills)
{
    Player player;
    Abilities stats = TestCard(85).abilities;
    stats[Acceleration] = 83;
    EXPECT_EQ(DribbleThroughInspire(player, stats), 0);
    // One point of Acceleration, from 83 to 84, earns the first dribbling mark.
    stats[Acceleration] = 84;
    stats[LowPass] = 82;
    stats[LoftedPass] = 81;
    EXPECT_EQ(DribbleThroughInspire(player, stats), 1);
    EXPECT_EQ(LowPassInspire(player, stats), 1);
    EXPECT_EQ(LoftedPassInspire(player, stats), 0);

    using enum Skill;
    for (const Skill skill : {FlipFlap, DoubleTouch, MarseilleTurn, OneTouchPass, ThroughPassing, NoLookPass,
             WeightedPass, PinpointCrossing}) {
        player.skills[skill] = 1;
    }
    // LowPass stays at 82, so its second mark comes from the skills alone, whereas LoftedPass
    // gains both points and skills.
    stats[LoftedPass] = 84;
    EXPECT_EQ(DribbleThroughInspire(player, stats), 2);
    EXPECT_EQ(LowPassInspire(player, stats), 2);
    EXPECT_EQ(LoftedPassInspire(player, stats), 2);
}

TEST(ContractCostTest, GrowsByLevelInWholeTens)
{
    using enum GameMode;
    // Overall, level, mode and expected cost.
    const std::tuple<int, int, GameMode, int> cases[]
        = {{85, 1, Console, 2610}, {85, 30, Console, 3360}, {85, 30, Mobile, 1180}, {70, 0, Console, 490},
            {65, 1, Console, 500}, {120, 50, Console, 6010}, {98, 50, Mobile, 2130}};
    for (const auto& [overall, level, mode, expected] : cases) {
        EXPECT_EQ(CalculateContractCost(overall, level, mode), expected);
    }
}

} // namespace
} // namespace tarnix
