#pragma once

namespace tarnix {

/// The earlier edition's level cap for an overall of 40 to 100 and an age of 15 to 65, 1 where it has none; throws
/// `std::out_of_range` for any other pair.
[[nodiscard]] int EarlierLevelCapCell(int overall, int age);

} // namespace tarnix
