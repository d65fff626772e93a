#pragma once

#include <array>

namespace tarnix {

/// The condition that the user chooses for a display. It runs the other way than a card's stored condition code.
enum class ConditionChoice { A, B, C, D, E };

/// What a condition adds to awareness, technical and physical abilities, by the overall before condition.
[[nodiscard]] std::array<int, 3> ConditionSelector23(ConditionChoice condition, int overall);

} // namespace tarnix
