#pragma once

#include "data/CardIdentity.h"

#include <QString>

namespace tarnix {

/// What the developer sample holds for the checks that read it back.
namespace developer {
inline constexpr auto database = "players.db";
inline constexpr auto datapackOne = "datapack-one.db";
inline constexpr auto datapackTwo = "datapack-two.db";

inline constexpr PlayerId iconOnly = 2387;
inline constexpr PlayerId legendOnly = 2453;
inline constexpr PlayerId iconAndLegend = 793;
inline constexpr PlayerId hidden = 201;
inline constexpr PlayerId nationalTeamOnly = 202;
inline constexpr PlayerId withoutTeam = 203;
inline constexpr PlayerId unnamedLeague = 204; ///< His club's league has no `Regulation` row.
inline constexpr PlayerId withoutCountry = 205; ///< His country has no `CountryBin` row.
inline constexpr PlayerId featuredBase = 51'424;
inline constexpr PlayerId featured = 1'100'000; ///< Of six hexadecimal digits, the card of `featuredBase`.
inline constexpr PlayerId testPlayer = 811;
inline constexpr int clubOfFeaturedBase = 11;
inline constexpr int unnamedLeagueId = 2;
} // namespace developer

/// Writes into `folder` a raw player database of the earlier edition, without the derived columns, with the tables
/// that its builder reads, and two earlier data packs. Existing files of those names are replaced.
void WriteDeveloperSample(const QString& folder);

} // namespace tarnix
