#pragma once

#include "managers/ManagerResults.h"
#include "search/players/AutoCompleteManager.h"

namespace tarnix {

/// The home search's manager rows, in the Japanese script while the lists show it. A choice lists the managers of
/// that name.
[[nodiscard]] AutoCompleteManager::Source ManagerSuggestions(const ManagerContext& context, ManagerResults& results);

} // namespace tarnix
