#pragma once

#include "platform/DatabaseManager.h"
#include "platform/Task.h"
#include "tools/dev/StagedPlayer.h"

namespace tarnix {

class Zuz22DatabaseEditor;

/// Finds the players who are new in a data pack, copies them from the staging table `PlayersBin` into the player
/// table, marks them `New`, gives them their weekly condition and hands them to the table builder.
class Zuz22NewPlayerFinder {
public:
    /// `DBManager` is the working database, which `dataBaseEditor` also works on; `previousDataPackManager` the
    /// previous data pack's, which only run 1 reads.
    Zuz22NewPlayerFinder(
        DatabaseManager& DBManager, DatabaseManager& previousDataPackManager, Zuz22DatabaseEditor& dataBaseEditor);

    /// Run 1: marks the cards of the working table that the previous data pack lacked; copies nothing.
    Task<> FindNewPlayersFromNewDataPack();
    /// Run 3: copies the staging rows that the player table lacks, marking those in the marked ranges.
    Task<> FindAndInsertNewPlayers();
    void SetPlayerAsNew(PlayerId id, bool newPlayer);
    /// Copies the first staging row of `id` and marks it, both or neither.
    void InsertPlayerFromDifferentDB(PlayerId id, bool newPlayer);
    void AddNewColumnToPlayerExport();
    void ResetNewColumn();
    void AddNewColumnsToDB();
    /// The builder's recomputation of the latest run's new players; throws before any run.
    Task<> CalculatePlayerOveralls();
    void SetPlayerConditionRatings();
    void DeleteUnwantedTables();

    /// Whether run 3 marks a copied card of this identifier.
    [[nodiscard]] static bool IsMarkedRange(PlayerId id);

    std::vector<StagedPlayer> searchPlayerList;
    std::optional<std::vector<StagedPlayer>> newPlayerList; ///< None before the first run.
    std::vector<StagedPlayer> playerList;
    QStringList newPlayers;
    int playersSearched = 0;
    int totalPlayers = 0;
    int newPlayersCount = 0;
    int updatedConditionRatings = 0;

private:
    void Begin(const QString& candidates);
    void Found(const StagedPlayer& player);
    /// Throws, naming the column, unless both tables have the same columns in any order.
    void CheckStagingColumns();
    const std::vector<StagedPlayer>& Listed() const;

    DatabaseManager& DBManager;
    DatabaseManager& previousDataPackManager;
    Zuz22DatabaseEditor& dataBaseEditor;
};

} // namespace tarnix
