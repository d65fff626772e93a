#pragma once

#include <cstdint>

namespace tarnix {

/// Has up to 15 digits, so it never fits an `int`.
using PlayerId = std::int64_t;

/// Standard cards lie below this.
inline constexpr PlayerId standardIdLimit = 1'000'000;
/// The ranges of the special cards are whole multiples of this.
inline constexpr PlayerId trillion = 1'000'000'000'000;

/// The card category, as stored in `PlayerType`.
enum class CardType { Hidden, Standard, Featured, Trending, Icon, Epic, Highlight, BigTime, ShowTime };

/// The category that the table builder stores.
[[nodiscard]] CardType CalculatePlayerType(PlayerId id);
/// The category that chooses pictures where only an identifier is known. It differs in one range.
[[nodiscard]] CardType ConvertPlayerIdToPlayerType(PlayerId id);
/// The same person's standard card, which a special card carries in its hexadecimal digits after the first five.
[[nodiscard]] PlayerId BasePlayerId(PlayerId id);

} // namespace tarnix
