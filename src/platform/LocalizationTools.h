#pragma once

#include <QString>

namespace tarnix {

/// Strips accents. Letters that do not decompose, such as Ø and ß, stay.
[[nodiscard]] QString RemoveDiacritics(const QString& text);

} // namespace tarnix
