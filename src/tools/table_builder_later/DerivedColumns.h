#pragma once

#include "data/Player.h"

namespace tarnix {

/// Lowers an ability. `position` is -1 for an outfield ability, else the registered position: only a goalkeeper keeps
/// his goalkeeping.
[[nodiscard]] int StatReducer(int ability, int position);
[[nodiscard]] Abilities ReducedAbilities(const Player& player);

/// The card with its overalls, potential and values at the level cap computed by the application's own rating code,
/// from an untrained state of its own. A trending card has no progression.
[[nodiscard]] Player WithDerivedRatings(Player player);

} // namespace tarnix
