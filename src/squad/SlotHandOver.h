#pragma once

#include "ratings/ContractCostCalculator.h"
#include "squad/SquadSlot.h"

namespace tarnix {

/// A substitute's rating: at his registered position, neutral team playstyle, full familiarity.
[[nodiscard]] int BenchOverall(const Player& player);
/// A starter's rating: his registered position's weights, the squad's team playstyle value and his familiarity with
/// the role on his token.
[[nodiscard]] int PitchOverall(const Player& player, Position role, int teamPlayStyle);

/// A card placed by hand, whose abilities are those of `level`: rated as on the bench, with the contract cost and the
/// experience of that level.
[[nodiscard]] SlotPlayer HandOver(Player card, int level, bool myClubPlayer, GameMode mode);

/// A card that the automatic builder chose, from its whole row. At the level cap it carries the abilities and the
/// training of the cap. The row's contract costs are the console edition's, so the mobile edition's cost comes from its
/// own table, at the level the card takes, as for a card placed by hand.
[[nodiscard]] SlotPlayer AutoHandOver(Player row, bool levelCapMode, GameMode mode);

/// A card from the squad store at its stored level. `current` is its row in the player database, which gives what the
/// store does not keep; without one he is in condition C.
[[nodiscard]] SlotPlayer StoredHandOver(Player stored, const std::optional<Player>& current, GameMode mode);

} // namespace tarnix
