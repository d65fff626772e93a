#pragma once

#include <QString>

namespace tarnix {

/// The translated name of an ability or attribute column of the player table, at level 1 or at the level cap.
[[nodiscard]] QString ColumnLabel(const QString& column);

} // namespace tarnix
