#pragma once

#include "platform/DatabaseManager.h"
#include "platform/Task.h"
#include "tools/dev/StagedPlayer.h"

namespace tarnix {

class Zuz22DatabaseEditor;

/// Copies level caps, costs, variations and boosts from the staging table `levelCapDB` into the player table, by
/// card-category group or row by row, and hands the players it touched to the table builder.
class LevelCapUpdater {
public:
    LevelCapUpdater(DatabaseManager& DBManager, Zuz22DatabaseEditor& dataBaseEditor);

    void UpdateItalianPlayersCost();
    Task<> AddInitialLevelCapAndCostForAllPlayers();
    Task<> UpdateLevelCapAndCostForNewPlayers();
    Task<> UpdateLevelCapAndCostForBasePlayers();
    Task<> UpdateLevelCapAndCostForFeaturedPlayers();
    Task<> UpdateLevelCapAndCostForLegendsPlayers();
    Task<> UpdateLevelCapAndCostForAllPlayersInLevelcapdb(bool variationBool, bool boostIDBool);
    /// The builder's recomputation of the latest run's players; throws before any run.
    Task<> CalculatePlayerOveralls(bool reduceStats);
    void DeleteUnwantedTables();
    void AddNewColumnsToDB();

    /// A player's values when the staging table has no row for him.
    static constexpr int defaultLevelCap = 5;
    static constexpr int defaultCost = 0;

    int totalPlayers = 0;
    int playersCompleted = 0;
    std::optional<std::vector<StagedPlayer>> newPlayerList; ///< Of the run started last; none before the first.

private:
    /// `selecting` names the columns that `query` reads beyond the run's own.
    Task<> GroupRun(const QString& query, const QStringList& selecting, bool variationBool);
    Task<> AddLevelCapAndCost(std::vector<StagedPlayer> players, bool variationBool);
    Task<> AddLevelCapAndCostForAllFromLevelCapDB(
        std::vector<StagedPlayer> players, bool variationBool, bool boostIDBool);
    /// Logs after the recomputation, which the builder runs in its own steps.
    static Task<> Completed(Task<> recomputation);

    DatabaseManager& DBManager;
    Zuz22DatabaseEditor& dataBaseEditor;
};

} // namespace tarnix
