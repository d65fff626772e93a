#pragma once

#include "data/Player.h"

namespace tarnix {

// How many marks, 0 to 2, a card earns for lifting its team-mates in one kind of play, by its displayed stats.

[[nodiscard]] int DribbleThroughInspire(const Player& player, const Abilities& displayed);
[[nodiscard]] int LowPassInspire(const Player& player, const Abilities& displayed);
[[nodiscard]] int LoftedPassInspire(const Player& player, const Abilities& displayed);

} // namespace tarnix
