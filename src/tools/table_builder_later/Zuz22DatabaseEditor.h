#pragma once

#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

class RowUpdate;

/// Keeps the derived columns of the later edition's player table in step with the application's rating code.
class Zuz22DatabaseEditor : public TableBuilder {
public:
    explicit Zuz22DatabaseEditor(DatabaseManager& dbManager);

    // Recomputing players. These go on after a player that failed, and count it in `failedPlayers`.
    /// True when every player that exists was written.
    Task<bool> EditListOfPlayers(std::vector<PlayerId> playerList, bool reduceStats);
    Task<> EditPlayerList(bool reduceStats);
    Task<> RecieveAndEditListOfPlayers(QString playerListString, bool reduceStats);
    Task<> EditSinglePlayer(PlayerId searchID, bool reduceStats);
    Task<> SinglePlayerEdit(bool reduceStats);
    Task<> EditFullDatabase(bool reduceStats);

    // Categories, clubs and leagues.
    [[nodiscard]] Named GetClubID(int hiddenPlayer, int clubID);
    [[nodiscard]] Named GetLeagueInfo(int teamID, CardType playerType);
    void SetTrendingPlayerType();
    Task<> UpdateAllPlayerTypes();
    /// From `startNum` up to, but not including, `endNum`.
    Task<> UpdatSelectedPlayerTypes(PlayerId startNum, PlayerId endNum);
    /// Goes on after a player that failed.
    Task<> EditTeamAndLeagues();
    /// Carries transfers over from the game's raw table `PlayersBin`.
    Task<> EditTeamAndLeagues2();

    /// Adds the derived columns to a raw table, loads the working list and fills overalls and level caps.
    Task<> EditDatabase();
    Task<> EditDatabasePartTwo();
    Task<> NewCalculateAllOverallRatings();

    PlayerId SinglePlayerSearchID = 0;

private:
    [[nodiscard]] std::vector<PlayerStep> Steps(bool reduceStats);
    void efootball22CalculateAllOverallRatings(Player player, bool reduceStats);
    void NewOverallStep(const Player& player);
    void SetClubAndLeague(RowUpdate& update, int club, int hiddenPlayer, CardType type);
    Task<> WritePlayerTypes(std::vector<PlayerId> ids);
};

} // namespace tarnix
