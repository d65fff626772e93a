/*
 * Takes a card's abilities through training, a first cap, playstyle with condition, a second cap
 * and finally the boost, then rates the result. The condition bonus depends on the rating of the
 * trained abilities, so Overall runs once before the bonus and again on the finished stats. One
 * table gives each ability both its training group and its bonus.
 */
#include "ratings/PlayerFormCalculator.h"

#include <algorithm>

namespace tarnix {
namespace {

/// Which of a condition's three bonuses an ability takes.
enum class Bonus { Awareness, Technical, Physical, None };

// Looked up by the ability's number, so the rows must keep the enum's order.
struct Row {
    TrainingGroup group;
    Bonus bonus;
};

// clang-format off
constexpr Row rows[allAbilities.size()] = {
    {TrainingGroup::Dexterity,       Bonus::Awareness}, // OffensiveAwareness
    {TrainingGroup::Dribbling,       Bonus::Technical}, // BallControl
    {TrainingGroup::Dribbling,       Bonus::Technical}, // Dribbling
    {TrainingGroup::Dribbling,       Bonus::Technical}, // TightPossession
    {TrainingGroup::Passing,         Bonus::Technical}, // LowPass
    {TrainingGroup::Passing,         Bonus::Technical}, // LoftedPass
    {TrainingGroup::Shooting,        Bonus::Technical}, // Finishing
    {TrainingGroup::Shooting,        Bonus::Technical}, // PlaceKicking
    {TrainingGroup::Shooting,        Bonus::Technical}, // Curl
    {TrainingGroup::AerialStrength,  Bonus::Technical}, // Heading
    {TrainingGroup::Defending,       Bonus::Awareness}, // DefensiveAwareness
    {TrainingGroup::Defending,       Bonus::Awareness}, // DefensiveEngagement
    {TrainingGroup::Defending,       Bonus::Technical}, // BallWinning
    {TrainingGroup::Defending,       Bonus::None},      // Aggression
    {TrainingGroup::LowBodyStrength, Bonus::Physical},  // KickingPower
    {TrainingGroup::LowBodyStrength, Bonus::Physical},  // Speed
    {TrainingGroup::Dexterity,       Bonus::Physical},  // Acceleration
    {TrainingGroup::Dexterity,       Bonus::Physical},  // Balance
    {TrainingGroup::AerialStrength,  Bonus::Physical},  // PhysicalContact
    {TrainingGroup::AerialStrength,  Bonus::Physical},  // Jump
    {TrainingGroup::GK1,             Bonus::Awareness}, // GKAwareness
    {TrainingGroup::GK3,             Bonus::Technical}, // GKCatching
    {TrainingGroup::GK2,             Bonus::Technical}, // GKClearing
    {TrainingGroup::GK3,             Bonus::Technical}, // GKReflexes
    {TrainingGroup::GK2,             Bonus::Technical}, // GKReach
    {TrainingGroup::LowBodyStrength, Bonus::Physical},  // Stamina
};
// clang-format on

constexpr int lowestTrained = 40;
constexpr int highestUnboosted = 99;
/// Far beyond any real ability or boost; keeps sums of damaged data in range.
constexpr int sanityLimit = 1'000'000;

// Limiting both operands before an addition keeps the sum within an int.
constexpr int Sane(int value)
{
    return std::clamp(value, -sanityLimit, sanityLimit);
}

} // namespace

// Jump belongs to two groups, its own row's and GK1, matching the extra step in Trained. The
// comparison with WeakFootAccuracy must come first: it stops the table from being read beyond its
// last row.
bool Raises(TrainingGroup group, Ability ability)
{
    return ability < Ability::WeakFootAccuracy
        && (rows[static_cast<int>(ability)].group == group
            || (ability == Ability::Jump && group == TrainingGroup::GK1));
}

// Works on its own copy, so the card stays unchanged. WeakFootAccuracy has no group and passes
// through as it is.
Abilities Trained(Abilities base, const Allocation& allocation)
{
    for (const Ability ability : allAbilities) {
        base[ability] = Sane(base[ability]) + allocation[rows[static_cast<int>(ability)].group];
    }
    base[Ability::Jump] += allocation[TrainingGroup::GK1];
    return base;
}

PlayerForm PlayerFormDropdown(const Player& player, const FormChoices& choices)
{
    PlayerForm form {.stats = Trained(player.abilities, choices.allocation)};
    Abilities& stats = form.stats;
    for (const Ability ability : allAbilities) {
        // The lower bound lifts weak abilities too: a trained 35 goes on as 40.
        stats[ability] = std::clamp(stats[ability], lowestTrained, highestUnboosted);
    }

    // Rated without the chosen playstyle, so changing that value never moves the card to another
    // row of condition bonuses.
    const auto [awareness, technical, physical]
        = ConditionSelector23(choices.condition, Overall(stats, player.RegisteredPosition, player.Height));
    // The order follows Bonus; the closing 0 serves None.
    const std::array bonuses {awareness, technical, physical, 0};
    const double tps = TPS(choices.tps);
    for (const Ability ability : allAbilities) {
        const int bonus = bonuses[static_cast<int>(rows[static_cast<int>(ability)].bonus)];
        // The bonus is added after the playstyle truncation. With playstyle 50, an 84 becomes 55,
        // and a bonus of 4 makes it 59.
        stats[ability] = std::clamp(convert_attr(stats[ability], tps, 1) + bonus, 0, highestUnboosted);
    }
    // Runs over all keys, so WeakFootAccuracy can be boosted as well. No cap follows, which lets a
    // boosted 99 show as 100.
    for (const Ability ability : Abilities::Keys()) {
        stats[ability] = Sane(stats[ability]) + Sane(choices.boost[ability]);
    }

    form.overall = Overall(stats, player.RegisteredPosition, player.Height);
    for (const Position position : allPositions) {
        const int familiarity = choices.useFamiliarity ? player.proficiencies[position] : fullProficiency;
        // Playstyle is already in these stats; CalculateOverallFinal decides by familiarity
        // whether it applies once more.
        form.overalls[position] = CalculateOverallFinal(stats, position, player.Height, {choices.tps, familiarity});
    }
    return form;
}

} // namespace tarnix
