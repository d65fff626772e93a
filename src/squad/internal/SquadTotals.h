#pragma once

#include <span>
#include <vector>

namespace tarnix {

/// The weight of one player in the team strength, by his shown rating; 0 below 40, the last entry above 110.
[[nodiscard]] float PlayerValue(int playerOARating);
/// Ranks every shown rating of the squad, bench included, and adds their weighted values in single precision.
[[nodiscard]] float TeamStrength(std::vector<int> ratings);
/// 0 to 5 stars for a whole-number strength.
[[nodiscard]] int TeamStrengthStars(int strength);
/// Cost points of one stored overall; 0 up to 61, the last entry above 109.
[[nodiscard]] int PlayerCostCalculator(int playerOverall);
/// The squad's team playstyle value, 0 to 100, from the manager's proficiency and the eleven starters'.
[[nodiscard]] int CalculateTeamPlaystyle(int manager, std::span<const int> starters);

} // namespace tarnix
