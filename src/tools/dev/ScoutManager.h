#pragma once

#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "platform/Task.h"

namespace tarnix {

/// Gathers what a scout calculation would start from: one player's profile and the list of standard players.
class ScoutManager {
public:
    explicit ScoutManager(DatabaseManager& dbManager);

    void GetListOfAllPlayers();
    /// Throws, keeping the earlier profile, when no card has `playerID`.
    Task<> CalculateScouts();
    /// The profile in lines of "field: value".
    [[nodiscard]] QStringList Profile() const;

    /// The 27 stored abilities in the order in which the player screen lists them.
    [[nodiscard]] static const QStringList& AbilityColumns();

    std::int32_t playerID = 0;
    int clubInt = 0;
    int leagueInt = 0;
    int nationality = 0;
    int position = 0;
    int age = 0;
    int height = 0;
    int playingStyle = 0;
    int strongerFoot = 0;
    std::vector<int> abilities;
    std::vector<Player> scoutDBplayers;

private:
    DatabaseManager& dbManager;
};

} // namespace tarnix
