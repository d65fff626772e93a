/*
 * Keeps a budget and the increments bought from it. The free points are never stored but
 * recomputed from the increments, so the two cannot drift apart, and slider changes pass through
 * one limit check.
 */
#include "progression/ProgressPointsController.h"

#include <algorithm>

namespace tarnix {

void ProgressPointsController::CalculateMaxProgressPoints(int level)
{
    constexpr int sanityLimit = 1'000'000;
    // The clamp keeps the doubling within int. Level 30 gives 58 points, level 1 gives none.
    maxProgressPoints = 2 * std::clamp(level, -sanityLimit, sanityLimit) - 2;
    ResetSliders();
}

void ProgressPointsController::SetSliderGuarded(TrainingGroup group, int increments)
{
    allocation[group] = std::clamp(increments, 0, SliderLimit(group));
}

void ProgressPointsController::SetAllPotentialButtons(const Allocation& values, bool hardReset)
{
    if (hardReset) {
        ResetSliders();
    }
    // When the points do not suffice, this order decides which groups go short.
    using enum TrainingGroup;
    for (const TrainingGroup group : {Shooting, Passing, Dribbling, Dexterity, LowBodyStrength, AerialStrength,
             Defending, GK1, GK2, GK3, PossessionGame, QuickCounter, LongBallCounter, OutWide, LongBall}) {
        // Zeros are skipped, so without a hard reset those groups keep their increments.
        if (values[group] > 0) {
            SetSliderGuarded(group, values[group]);
        }
    }
}

int ProgressPointsController::GetRemainingPoints() const
{
    int remaining = maxProgressPoints;
    for (const int increments : allocation.values) {
        remaining -= CumulativeCost(increments);
    }
    return remaining;
}

int ProgressPointsController::SliderLimit(TrainingGroup group) const
{
    // Starts from the increments already held, since they are paid for; the limit is therefore
    // never below them, even with a negative budget.
    int limit = allocation[group];
    for (int free = GetRemainingPoints(); limit < mostIncrements && free >= IncrementCost(limit + 1);) {
        free -= IncrementCost(++limit);
    }
    return limit;
}

QString ProgressPointsController::ProgressPointsText() const
{
    return QString("%1/%2").arg(GetRemainingPoints()).arg(maxProgressPoints);
}

} // namespace tarnix
