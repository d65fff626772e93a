#pragma once

#include "data/CardIdentity.h"

#include <QString>

#include <limits>
#include <vector>

namespace tarnix {

/// The identifiers that a tool accepts: an edition keeps the width of its own fields.
struct IdentifierRange {
    PlayerId lowest;
    PlayerId highest;
};

inline constexpr IdentifierRange identifiers32 {
    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
inline constexpr IdentifierRange identifiers64 {
    std::numeric_limits<PlayerId>::min(), std::numeric_limits<PlayerId>::max()};

/// One identifier in decimal digits, with an optional minus sign; throws `std::invalid_argument`, naming the piece,
/// for anything else or for a number outside `range`.
[[nodiscard]] PlayerId ParseIdentifier(const QString& piece, IdentifierRange range);

/// An identifier text, which tools pass to each other and developers type: each identifier followed by one blank.
/// The last blank may be left out. An empty text, two blanks in a row or a bad piece throw `std::invalid_argument`.
[[nodiscard]] std::vector<PlayerId> ParseIdentifierText(const QString& text, IdentifierRange range);

/// Writes such a text, with the trailing blank.
[[nodiscard]] QString IdentifierText(const std::vector<PlayerId>& ids);

} // namespace tarnix
