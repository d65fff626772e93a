#pragma once

namespace tarnix {

/// The edition of the game that the user plays.
enum class GameMode { Console, Mobile };

/// The cost of a card's contract at a level, by its overall at level 1.
[[nodiscard]] int CalculateContractCost(int baseOverall, int currentLvl, GameMode mode);

} // namespace tarnix
