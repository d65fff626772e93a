#pragma once

#include "data/CardIdentity.h"

#include <QString>

namespace tarnix {

/// What the later edition's part of the developer sample holds, for the checks that read it back.
namespace developer {
inline constexpr auto previous = "previous.db";
inline constexpr auto working = "working.db";
inline constexpr auto history = "history.db";

inline constexpr int laterCards = 700;
inline constexpr std::uint64_t laterSeed = 19;
/// New standard cards of `PlayersBin`; the first is staged twice, the last has no weekly condition.
inline constexpr PlayerId firstNewCard = 990'001;
inline constexpr int newStandardCards = 3;
/// A staged card whose club's league has no `Regulation` row.
inline constexpr int unnamedLeagueClub = 9'901;
inline constexpr int unnamedLeagueNumber = 99;
/// The manager who takes over the first club, and the club whose formation the tactics tables change.
inline constexpr int newManager = 9'001;
inline constexpr int movedFormationTeam = 102;
/// Teams whose tactics have too few rows, too many, and two strategies of ten and twelve.
inline constexpr int fewTacticsTeam = 103;
inline constexpr int manyTacticsTeam = 104;
inline constexpr int unevenTacticsTeam = 105;
inline constexpr auto newGroup = "Week 53 Heroes";
inline constexpr auto newGroupOtherCase = "week 53 heroes";
inline constexpr auto carryoverGroup = "Carryover Picks";
/// How much the staged cap of a shipped special card, which only the level-cap file carries, exceeds its own.
inline constexpr int feedCapRaise = 3;
} // namespace developer

/// Writes into `folder` the later edition's part: a season's data pack (`previous.db`), the next pack under
/// preparation with its staging tables (`working.db`), and the data-pack history with `previousDP` (`history.db`).
void WriteLaterDeveloperSample(const QString& folder);

/// The shipped special card whose cap only the level-cap file raises.
[[nodiscard]] PlayerId FeedRaisedCard(const QString& working);

} // namespace tarnix
