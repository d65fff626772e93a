#pragma once

#include "data/EnumArray.h"

#include <QString>

namespace tarnix {

enum class Position { GK, CB, LB, RB, DMF, CMF, LMF, RMF, AMF, LWF, RWF, SS, CF, Count };

using PerPosition = EnumArray<Position>;

inline constexpr auto allPositions = PerPosition::Keys();

/// A card's proficiency at a position is 0 (cannot play there), 1 (partial) or this.
inline constexpr int fullProficiency = 2;

/// The columns of a position's proficiency, of its overall at level 1, and of its overall at the level cap.
[[nodiscard]] QString ColumnName(Position position);
[[nodiscard]] QString OverallColumnName(Position position);
[[nodiscard]] QString MaxColumnName(Position position);

/// The translated abbreviation; no text for a code that is no position.
[[nodiscard]] QString PlayerPosition(Position position);

/// Picks the theme's colour for a position.
enum class PositionGroup { Goalkeeper, Defence, Midfield, Attack, None };
[[nodiscard]] PositionGroup PlayerColor(Position position);

} // namespace tarnix
