#pragma once

#include "data/Player.h"
#include "data/WorldRecords.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// A team's and its league's identifiers at the real-life football service.
struct FixtureParams {
    bool operator==(const FixtureParams&) const = default;

    int team = -1;
    int league = -1;
};

struct TeamInfo {
    Team team;
    std::vector<Player> squad;
    FixtureParams fixtureParams;
    /// The club's icons and featured cards.
    std::vector<Player> otherCards;
};

struct SimpleTeamQuery {
    /// Nothing for a team without a manager or a formation.
    [[nodiscard]] std::optional<TeamInfo> GetTeamInfo(int id) const;
    [[nodiscard]] FixtureParams SetFixtureParams(int id) const;
    /// The club's names alone; nothing for an unknown one.
    [[nodiscard]] std::optional<Team> GetTeamNames(int id) const;
    /// 0 for an unknown team.
    [[nodiscard]] int GetTeamIDFromAPI(int id) const;
    [[nodiscard]] std::vector<Team> AutoCompleteTeamNameSearch(const QString& searchString) const;
    /// For the player search: names alone, the highest identifiers first.
    [[nodiscard]] std::vector<Team> AutoCompleteSearchScreenTeamName(const QString& searchString) const;

    DatabaseManager& dbManager;
};

struct SimpleLeagueQuery {
    [[nodiscard]] std::vector<Team> GetTeams(int leagueID) const;
    [[nodiscard]] std::vector<League> AutoCompleteLeagueNameSearch(const QString& searchString) const;

    DatabaseManager& dbManager;
};

struct SimpleCountryQuery {
    [[nodiscard]] std::vector<Country> AutoCompleteCountryNameSearch(const QString& searchString) const;

    DatabaseManager& dbManager;
};

} // namespace tarnix
