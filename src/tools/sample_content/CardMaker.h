#pragma once

#include "data/Player.h"
#include "tools/sample_content/Names.h"

namespace tarnix {

/// The boosts 1 to this are in the database; the boost feed brings the next one.
inline constexpr int shippedBoosts = 4;

void Rename(Player& player, const Spellings& name);
/// A standard card whose build, abilities, style and skills suit its position, rated about `overall`.
[[nodiscard]] Player MakeStandardCard(PlayerId id, Position position, int overall, Dice& dice);
/// A better version of the same person. `series` keeps versions of one category apart.
[[nodiscard]] Player MakeSpecialCard(const Player& standard, CardType type, int series, Dice& dice);
/// The card as an earlier data pack had it.
[[nodiscard]] Player MakeEarlierVersion(Player player, Dice& dice);

} // namespace tarnix
