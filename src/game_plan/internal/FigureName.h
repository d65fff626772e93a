#pragma once

#include <QString>

namespace tarnix {

/// A name as a label over a 3D figure carries it: a long one is cut short with an ellipsis, since rich text cannot
/// elide.
[[nodiscard]] QString FigureName(const QString& name);

} // namespace tarnix
