#pragma once

#include "data/Player.h"
#include "ratings/Multipliers.h"

#include <optional>

namespace tarnix {

/// The range of an ability target. A target at the lower end asks for nothing.
inline constexpr int lowestTarget = 40;
inline constexpr int highestTarget = 99;

/// The allocation options besides the position codes.
inline constexpr int noAllocation = -2;
inline constexpr int allocateForRegistered = -1;

/// What the hidden-gem finder asks of every card.
struct GemTargets {
    [[nodiscard]] bool AbilitySlidersAbove40() const;
    /// False when the cards are listed just as they are stored.
    [[nodiscard]] bool NeedsTraining() const;
    /// The position that every card is trained and rated at, if one is chosen.
    [[nodiscard]] std::optional<Position> ChosenPosition() const;

    Abilities abilities;
    int tps = neutralTps;
    /// Where the points go that the targets leave over.
    int allocationOption = noAllocation;
};

/// What it costs to raise `ability` to `searchValue` when its group has `numIncrements` already.
[[nodiscard]] int CalculateProgressionPointsUsed(int ability, int searchValue, int numIncrements);

/// Spends a card's points on the targets and rewrites its abilities, overall and `maxAllocation`. False, with the card
/// untouched, when its points do not suffice.
[[nodiscard]] bool TrainToTargets(Player& player, const GemTargets& targets);

} // namespace tarnix
