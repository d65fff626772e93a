#pragma once

#include <QImage>

namespace tarnix {

/// Head and shoulders on transparency; the same person for the same number.
[[nodiscard]] QImage DrawPortrait(std::int64_t person, int pixels, bool inSuit);

} // namespace tarnix
