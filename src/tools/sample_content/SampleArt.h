#pragma once

#include <QImage>

namespace tarnix {

/// Draws the picture at a path below the image folder, varied by the identifier in its name; null for any other path.
[[nodiscard]] QImage DrawSamplePicture(const QString& path);

} // namespace tarnix
