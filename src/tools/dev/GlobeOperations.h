#pragma once

#include "tools/dev/Operation.h"

namespace tarnix {

class WorldMap;

/// The operations of the tool "globe", which need no database.
[[nodiscard]] std::vector<Operation> GlobeOperations(const WorldMap& map);

} // namespace tarnix
