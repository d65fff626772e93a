#pragma once

#include "data/Ability.h"

#include <QList>

namespace tarnix {

/// Shooting, dribbling, speed, defence, physical and passing, each from 0 at a value of 40 to 1 at 99.
[[nodiscard]] QList<qreal> SetRadarChartValues(const Abilities& displayed);
/// The chance in percent of each condition, E to A. A form outside the table takes the nearest row, and an unknown
/// condition counts as C, as its letter does.
[[nodiscard]] std::array<float, 5> GetConditionProbabilities(int form, int condition);

} // namespace tarnix
