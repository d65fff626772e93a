#pragma once

#include "data/WorldQueries.h"
#include "search/players/AutoCompleteManager.h"
#include "shell/settings/LocalizationController.h"

namespace tarnix {

/// The home search's team rows, in the Japanese script while the lists show it. A choice opens the club.
[[nodiscard]] AutoCompleteManager::Source TeamSuggestions(
    const SimpleTeamQuery& query, const LocalizationController& localization, std::function<void(int)> open);

} // namespace tarnix
