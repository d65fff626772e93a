#pragma once

#include <QString>

namespace tarnix {

/// The translated name of a country code; "-" for a code without one.
[[nodiscard]] QString Nationality(int nationality);

} // namespace tarnix
