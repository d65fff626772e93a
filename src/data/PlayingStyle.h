#pragma once

#include <QString>

namespace tarnix {

inline constexpr int lastPlayingStyle = 22;

/// The translated name of a playing-style code; "-" for 0 and no text for an unknown code.
[[nodiscard]] QString PlayingStyle(int code);

} // namespace tarnix
