/*
 * Makes up player cards from a seeded random source. A standard card starts from the role of its
 * position, gets random deviations, and is then shifted as a whole until its rating is near the
 * wanted overall; level cap, value and cost follow from the rating it really reached. Special
 * cards and earlier versions are changed copies of a finished card. All draws come from the
 * caller's `Dice`, so adding, removing or reordering a draw changes everything generated after it.
 */
#include "tools/sample_content/CardMaker.h"

#include "ratings/PlayerFormCalculator.h"
#include "tools/table_builder/LevelCapTable.h"

namespace tarnix {
namespace {

using enum Position;

// What a position asks of a card: typical height in centimetres, strengths, and the lists from
// which style, side positions and skills are drawn.
struct Role {
    int height;
    /// Above or below the player's level, by ability group from Shooting to Defending.
    std::array<int, 7> emphasis;
    std::vector<int> playingStyles;
    std::vector<Position> neighbours;
    std::vector<Skill> skills;
};

// Positions that share a case share a whole role, so their neighbour lists can contain the
// position itself. Any position without a case of its own gets the centre-forward's role from
// `default`.
Role RoleOf(Position position)
{
    using enum Skill;
    switch (position) {
    case GK:
        return {190, {-30, -16, -24, -22, -14, -4, -30}, {16, 17}, {},
            {GKLongThrow, GKLowPunt, GKHighPunt, GKPenaltySaver, Captaincy, FightingSpirit}};
    case CB:
        return {187, {-20, -8, -12, -12, -3, 5, 7}, {9, 10, 15}, {DMF, LB, RB},
            {sHeading, ManMarking, Interception, Blocker, AerialSuperiority, SlidingTackle, AcrobaticClear, Captaincy,
                LowLoftedPass}};
    case LB:
    case RB:
        return {177, {-14, 0, -2, 0, 5, -8, -1}, {11, 12, 21, 19}, {position == LB ? LMF : RMF, CB},
            {PinpointCrossing, EarlyCross, SpeedingBullet, Interception, SlidingTackle, LongThrow, ManMarking,
                DoubleTouch}};
    case DMF:
        return {183, {-12, 1, -3, -8, 0, 0, 5}, {7, 8, 9, 20}, {CMF, CB},
            {Interception, OneTouchPass, WeightedPass, LowLoftedPass, FightingSpirit, LongBallExpert, Blocker,
                Gamesmanship}};
    case CMF:
        return {179, {-5, 5, 3, -2, 0, -9, -5}, {6, 7, 20, 5}, {DMF, AMF, LMF, RMF},
            {OneTouchPass, ThroughPassing, WeightedPass, LongRangeShooting, MarseilleTurn, OutsideCurler, LongRanger,
                TrackBack, DippingShot}};
    case AMF:
    case LMF:
    case RMF:
        return {176, {-1, 4, 6, 2, -1, -14, -24}, {5, 6, 14, 18}, {CMF, SS, LWF, RWF, AMF},
            {ThroughPassing, NoLookPass, OneTouchPass, DoubleTouch, StepOnSkillControl, LongRangeDrive,
                PinpointCrossing, Rabona, HellTrick, MazingRun, KnuckleShot}};
    case LWF:
    case RWF:
    case SS:
        return {174, {-1, -3, 6, 6, 3, -14, -28}, {4, 14, 18, 13}, {LWF, RWF, SS, AMF, CF},
            {ScissorsFeint, FlipFlap, DoubleTouch, CutBehindTurn, CrossOverTurn, Sombrero, ScotchMove, Trickster,
                IncisiveRun, PinpointCrossing, LongRangeDrive}};
    default:
        return {184, {3, -11, -2, 3, 1, 0, -30}, {1, 2, 3, 13, 22}, {SS, LWF, RWF},
            {FirstTimeShot, AcrobaticFinishing, sHeading, ChipShotControl, PenaltySpecialist, RisingShots, SuperSub,
                AerialSuperiority, LongRangeShooting}};
    }
}

bool IsGoalkeeping(Ability ability)
{
    // Relies on the goalkeeping abilities standing next to each other in the enum.
    return ability >= Ability::GKAwareness && ability <= Ability::GKReach;
}

/// Lifts or lowers all abilities together until the card rates about `overall`.
void AimAt(Player& player, int overall)
{
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        // Takes two thirds of the gap, rounded towards zero. If the rating followed one for one, a
        // gap of 10 would shrink by 6, 2 and 1 to a remainder of 1. The rating is computed anew in
        // each round because limits and weights make it move differently.
        const int shift = (overall - CalculateOverall22(player)) * 2 / 3;
        for (const Ability ability : allAbilities) {
            // Outfield players keep their goalkeeping abilities at the low value set by
            // `MakeStandardCard`.
            if (player.RegisteredPosition == GK || !IsGoalkeeping(ability)) {
                player.abilities[ability] = std::clamp(player.abilities[ability] + shift, 40, 97);
            }
        }
    }
}

/// Where each category's identifiers begin, in trillions.
constexpr std::array rangeStarts {0, 0, 71, 55, 20, 87, 101, 89, 106};

} // namespace

void Rename(Player& player, const Spellings& name)
{
    player.Name = name.plain;
    player.AccentedName = name.accented;
    player.JapName = name.japanese;
}

Player MakeStandardCard(PlayerId id, Position position, int overall, Dice& dice)
{
    const Role role = RoleOf(position);
    const Nation nation = dice.Pick(Nations());
    Player player {.PlayerID = id, .Country = nation.country, .RegisteredPosition = position};
    Rename(player, PersonName(nation, dice));
    player.Height = role.height + dice.Between(-7, 7);
    player.Weight = player.Height - 105 + dice.Between(-5, 6);
    // Gives 18 to 35; the sum of two draws makes middle ages more frequent than the ends.
    player.Age = 18 + dice.Between(0, 8) + dice.Between(0, 9);
    player.StrongerFoot = dice.Percent(position == LB || position == LMF ? 85 : 18);
    player.PlayingStyles = dice.Percent(92) ? dice.Pick(role.playingStyles) : 0;
    // Repeated entries act as weights: 2 comes up four times in ten, 0 and 4 once each.
    player.Condition = dice.Pick(std::array {0, 1, 1, 2, 2, 2, 2, 3, 3, 4});
    player.WeakFootUsage = dice.Between(1, 4);
    player.abilities[Ability::WeakFootAccuracy] = dice.Between(1, 4);
    player.Form = dice.Between(3, 8);
    player.InjuryResistance = dice.Between(1, 3);
    for (int& proficiency : player.playstyles.values) {
        proficiency = dice.Between(55, 90);
    }
    for (const Position neighbour : role.neighbours) {
        player.proficiencies[neighbour] = dice.Between(0, fullProficiency);
    }
    // Comes after the neighbours, whose list may include this very position and would otherwise
    // overwrite it with a random value.
    player.proficiencies[position] = fullProficiency;
    for (const Skill skill : role.skills) {
        // Better cards have more skills: an overall of 80 gives each listed skill a chance of 50
        // percent.
        player.skills[skill] = dice.Percent(overall - 30);
    }

    std::array<int, 7> talent = role.emphasis;
    for (int& group : talent) {
        // Drawn once per group, so related abilities rise or fall together; the draw per ability
        // below adds the finer spread.
        group += dice.Between(-4, 4);
    }
    for (const Ability ability : allAbilities) {
        const auto group = std::ranges::find_if(abilityGroups, [&](TrainingGroup each) {
            return Raises(each, ability);
        }) - abilityGroups.begin();
        const int level = 70 + dice.Between(-5, 5);
        // The group index is used only for outfield abilities. With a level of 72 and a group at
        // -17, an ability starts at 55 before `AimAt` shifts it.
        player.abilities[ability]
            = IsGoalkeeping(ability) ? (position == GK ? level + 5 : 40) : level + talent.at(group);
    }
    AimAt(player, overall);

    const int rated = std::min(CalculateOverall22(player), 100);
    const int cap = LevelCapCell(rated, player.Age);
    player.LevelCap = cap == noLevelCap ? dice.Between(12, 30) : cap;
    player.MarketValue = std::max(rated - 55, 1) * std::max(rated - 55, 1) * dice.Between(30, 70) * 1000;
    // The division and multiplication by 100 round down to full hundreds: a rating of 80 gives 22
    // cubed, 10,648, times 5 is 53,240, so 53,200. Ratings up to 60 come out as 0.
    player.Cost = std::max(rated - 58, 1) * std::max(rated - 58, 1) * std::max(rated - 58, 1) * 5 / 100 * 100;
    return player;
}

Player MakeSpecialCard(const Player& standard, CardType type, int series, Dice& dice)
{
    // The identifiers have twelve hexadecimal digits, of which the last seven name the standard card.
    constexpr int baseBits = 28;
    Player card = standard;
    // The shift drops the low 28 bits of the range start, and the added 1 lifts the result past
    // that start again: 20 trillion gives 74,505, so series 0 uses 74,506. The standard identifier
    // must fit in 28 bits, or it would run into the series.
    card.PlayerID = ((rangeStarts.at(static_cast<int>(type)) * trillion >> baseBits) + 1 + series) << baseBits
        | standard.PlayerID;
    // Runs from 1 to 40 and then starts again, so series 40 has variation 1 like series 0.
    card.Variation = series % 40 + 1;
    card.Cost = 0;
    card.LevelCap = type == CardType::Trending ? 1 : dice.Between(18, 32);
    card.BoostID = type >= CardType::Icon && dice.Percent(60) ? dice.Between(1, shippedBoosts) : 0;
    // The limit of 90 applies before the 7 points for `Trending`, whose target can therefore reach
    // 97.
    AimAt(card, std::min(CalculateOverall22(standard) + dice.Between(2, 5), 90) + (type == CardType::Trending ? 7 : 0));
    return card;
}

Player MakeEarlierVersion(Player player, Dice& dice)
{
    const int trend = dice.Percent(70) ? -1 : 1;
    for (const Ability ability : allAbilities) {
        // Values up to 45 stay as they are, which spares an outfield player's goalkeeping
        // abilities; stamina always takes part. One trend holds for the whole card, so its changes
        // all point the same way.
        if (ability == Ability::Stamina || (player.abilities[ability] > 45 && dice.Percent(40))) {
            player.abilities[ability] = std::min(player.abilities[ability] + trend * dice.Between(1, 3), 99);
        }
    }
    return player;
}

} // namespace tarnix
