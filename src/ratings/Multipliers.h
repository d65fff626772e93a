#pragma once

#include <array>

namespace tarnix {

/// Team playstyle values run from 50 to 100; 70 changes nothing.
inline constexpr int lowestTps = 50;
inline constexpr int neutralTps = 70;
inline constexpr int highestTps = 100;

/// The multiplier of a team playstyle value. It is a single-precision number, and truncations depend on that.
[[nodiscard]] double TPS(int tpsValue);
/// The three multipliers of a familiarity level; zeros for an unknown level.
[[nodiscard]] std::array<float, 3> FamiliarityArray(int familiarity);

/// An ability under two multipliers, each truncated by itself. The result is not capped.
[[nodiscard]] constexpr int convert_attr(int input, double coeff1, double coeff2)
{
    return input + static_cast<int>(input * coeff1 - input) + static_cast<int>(input * coeff2 - input);
}

} // namespace tarnix
