#pragma once

#include "data/Player.h"
#include "ratings/Multipliers.h"

namespace tarnix {

struct Modifiers {
    int tps = neutralTps;
    int familiarity = fullProficiency;
};

/// The overall rating at a position, at least 40. A code that is no position rates as CF.
[[nodiscard]] int Overall(const Abilities& abilities, Position position, int height, Modifiers modifiers = {});

/// Rates a card's stored abilities at its registered position.
[[nodiscard]] int CalculateOverall22(const Player& player, Modifiers modifiers = {});
/// Rates displayed stats, which hold the team playstyle already: it applies again only below full familiarity.
[[nodiscard]] int CalculateOverallFinal(
    const Abilities& displayed, Position position, int height, Modifiers modifiers = {});
/// Rates displayed stats at every position, at full familiarity.
[[nodiscard]] PerPosition CalculateAllOverallPositions(const Abilities& displayed, int height);

} // namespace tarnix
