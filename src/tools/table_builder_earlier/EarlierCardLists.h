#pragma once

#include "data/CardIdentity.h"

namespace tarnix {

/// The icon players of the earlier edition's table, all standard identifiers.
[[nodiscard]] bool IsIconPlayer(PlayerId id);
/// Its legend players; 35 of them are icon players too.
[[nodiscard]] bool IsLegendPlayer(PlayerId id);

} // namespace tarnix
