#pragma once

#include "data/Position.h"
#include "data/TrainingGroup.h"

namespace tarnix {

/// Spends `points` on top of `current`, always on the ability group that gains most per point at the position.
/// A code that is no position trains as CF, as it rates.
[[nodiscard]] Allocation TestMaxOut(Position position, int points, Allocation current = {});

} // namespace tarnix
