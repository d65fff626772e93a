#pragma once

namespace tarnix {

/// The cell where the table has no level cap for a pair.
inline constexpr int noLevelCap = 1;

/// The level cap for an overall of 40 to 100 and an age of 15 to 65; throws `std::out_of_range` for any other.
[[nodiscard]] int LevelCapCell(int overall, int age);
/// The same, with 2 in place of `noLevelCap`.
[[nodiscard]] int SetLevelCapToTwo(int overall, int age);

} // namespace tarnix
