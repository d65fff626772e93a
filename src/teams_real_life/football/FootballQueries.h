#pragma once

#include "platform/Endpoints.h"

#include <QDate>
#include <QDateTime>

namespace tarnix {

class StoredSettings;

/// Every query of the football service: G1 to G8 at the fixtures gateway, P1 to P7 at the proxy.
enum class FootballQuery {
    TeamWindow, ///< G1
    LeagueWindow, ///< G2
    ConfiguredLeagueWindow, ///< G3
    ConfiguredLeagueToday, ///< G4
    Live, ///< G5
    NextMatches, ///< G6
    LastMatches, ///< G7
    NextTeamMatches, ///< G8
    FixtureEvents, ///< P1
    FixtureLineups, ///< P2
    FixtureStatistics, ///< P3
    FixturePlayerStatistics, ///< P4
    LeagueStandings, ///< P5
    TeamStandings, ///< P6
    PlayerSeason, ///< P7
};

/// The settings of `[football]` in configuration.ini; they stay fixed while the application runs.
struct FootballSettings {
    static constexpr auto defaultLiveLeagues
        = "39-135-140-61-203-40-71-88-128-94-235-144-17-62-296-169-179-265-239-119-207-78-98-72-141-136-99";

    /// Missing keys take their defaults; a season defaults to the year of the latest 1 July before `now`.
    [[nodiscard]] static FootballSettings Read(const StoredSettings& configuration, const QDate& today);
    [[nodiscard]] static int SeasonOf(const QDate& today);

    int fixturesSeason = 0;
    int standingsSeason = 0;
    int playerSeason = 0;
    int league = 0;
    QString live = "all";
    QString next = "10";
    QString last = "10";
    QString liveLeagues = defaultLiveLeagues;
};

/// What a query names; each query reads the members it needs.
struct QueryValues {
    int team = 0;
    int league = 0;
    int fixture = 0;
    /// Already treated by `SearchName`.
    QString search;
};

/// The endpoint and the part after its host, percent-encoded: "/tarnix21?team=33&season=2024&...".
/// `today` is the device's local date.
[[nodiscard]] QString FootballQueryPath(
    FootballQuery query, const QueryValues& values, const FootballSettings& settings, const QDate& today);
[[nodiscard]] Endpoints::Host FootballHost(FootballQuery query);

/// The name by which the service finds a player: the last part longer than three characters after '.', then after
/// '-', with its spaces sent as encoded plus signs. Percent-encoded.
[[nodiscard]] QString SearchName(const QString& databaseName);

} // namespace tarnix
