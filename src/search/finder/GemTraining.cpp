/*
 * Works out whether a card's progression points can pay for the ability targets and, if so, trains
 * and rates the card. TrainToTargets first buys steps per training group, then spends what is left
 * as the allocation option says, and last recomputes the abilities and the overall. The card is
 * written to only after the points have proved enough.
 */
#include "search/finder/GemTraining.h"

#include "progression/MaxOut.h"
#include "progression/ProgressPointsController.h"
#include "ratings/PlayerFormCalculator.h"

#include <algorithm>

namespace tarnix {
namespace {

/// The first group that raises the ability, so a Jump target is bought with Aerial Strength and never with GK 1.
TrainingGroup GroupBoughtFor(Ability ability)
{
    return *std::ranges::find_if(abilityGroups, [ability](TrainingGroup group) { return Raises(group, ability); });
}

int ProgressionPoints(const Player& player)
{
    ProgressPointsController points;
    points.CalculateMaxProgressPoints(player.LevelCap);
    return player.PlayerType == CardType::Trending ? 0 : points.GetMaxPoints();
}

} // namespace

bool GemTargets::AbilitySlidersAbove40() const
{
    return std::ranges::any_of(abilities.values, [](int target) { return target > lowestTarget; });
}

bool GemTargets::NeedsTraining() const
{
    return allocationOption != noAllocation || AbilitySlidersAbove40() || tps == highestTps;
}

std::optional<Position> GemTargets::ChosenPosition() const
{
    return allocationOption < 0 ? std::nullopt : std::optional(static_cast<Position>(allocationOption));
}

int CalculateProgressionPointsUsed(int ability, int searchValue, int numIncrements)
{
    // Steps already bought for the group count towards this ability too. From 70 to 78 with 5
    // bought, the cost is that of steps 6 to 8; from 70 to 74 it is 0.
    const int shortfall = searchValue - ability;
    return shortfall > numIncrements ? CumulativeCost(shortfall) - CumulativeCost(numIncrements) : 0;
}

bool TrainToTargets(Player& player, const GemTargets& targets)
{
    int points = ProgressionPoints(player);
    Allocation steps;
    for (const Ability ability : allAbilities) {
        if (const int target = targets.abilities[ability]; target > lowestTarget) {
            const int value = std::max(player.abilities[ability], 0);
            int& bought = steps[GroupBoughtFor(ability)];
            points -= CalculateProgressionPointsUsed(value, target, bought);
            // The group keeps the larger need: shortfalls of 5 and then 8 leave it with 8 steps,
            // and the second ability is charged for the last 3 alone.
            bought = std::max(bought, target - value);
        }
    }
    if (points < 0) {
        return false;
    }

    Modifiers modifiers {.tps = targets.tps};
    if (const std::optional<Position> position = targets.ChosenPosition()) {
        // Set before the leftover points are spent, because TestMaxOut is given this position.
        player.RegisteredPosition = *position;
        modifiers.familiarity = player.proficiencies[*position];
    }
    player.maxAllocation
        = targets.allocationOption == noAllocation ? steps : TestMaxOut(player.RegisteredPosition, points, steps);
    player.abilities = Trained(player.abilities, player.maxAllocation);
    for (const Ability ability : allAbilities) {
        player.abilities[ability] = std::clamp(player.abilities[ability], lowestTarget, highestTarget);
    }
    player.Overall = CalculateOverall22(player, modifiers);
    return true;
}

} // namespace tarnix
