#pragma once

#include "data/TrainingGroup.h"

namespace tarnix {

inline constexpr int mostIncrements = 64;

/// What a group's n-th increment costs, counted from 1: four cost 1 point each, the next four 2, and so on.
constexpr int IncrementCost(int n)
{
    return (n + 3) / 4;
}

/// What `count` increments of one group cost together.
constexpr int CumulativeCost(int count)
{
    int cost = 0;
    for (int n = 1; n <= count; ++n) {
        cost += IncrementCost(n);
    }
    return cost;
}

/// The progression points of one card and the increments bought with them. No operation can overspend.
class ProgressPointsController {
public:
    /// Starts a new budget of 2 × level − 2 points, with nothing spent.
    void CalculateMaxProgressPoints(int level);
    void ResetSliders() { allocation = {}; }
    /// Sets a group's increments, stepping back to what the budget affords.
    void SetSliderGuarded(TrainingGroup group, int increments);
    /// Sets each group whose value is above 0; with `hardReset` all are cleared first.
    void SetAllPotentialButtons(const Allocation& values, bool hardReset = false);

    [[nodiscard]] const Allocation& GetAllPotentialButtonValues() const { return allocation; }
    [[nodiscard]] int GetMaxPoints() const { return maxProgressPoints; }
    [[nodiscard]] int GetRemainingPoints() const;
    /// The most increments that a group can hold with its own points and the free ones.
    [[nodiscard]] int SliderLimit(TrainingGroup group) const;
    /// Remaining and maximum, as in "48/58".
    [[nodiscard]] QString ProgressPointsText() const;

private:
    int maxProgressPoints = 0;
    Allocation allocation;
};

} // namespace tarnix
