#pragma once

#include "player_screens/CardContext.h"
#include "search/players/AutoCompleteManager.h"

namespace tarnix {

class PlayerSearch;

/// The home search's player rows, in the Japanese script while the lists show it. A choice lists the cards of the name
/// shown; the card grid looks a row up by the name as the database has it.
[[nodiscard]] AutoCompleteManager::Source PlayerSuggestions(const CardContext& context, PlayerSearch& search);

} // namespace tarnix
