/*
 * Carries level caps, costs, variations and boosts from levelCapDB into the player table. The
 * group runs start from a query on the player table and look each card up in levelCapDB, while the
 * levelCapDB run walks the staged rows themselves. Both kinds check the columns first, then update
 * one card per step and collect the cards in `newPlayerList`. CalculatePlayerOveralls passes that
 * list on to the table builder, so it has to follow a run on the same object.
 */
#include "tools/dev/LevelCapUpdater.h"

#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/TableCheck.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {
namespace {

/// The columns that a run reads or writes of both tables: identifier, level cap, cost and those asked for.
QStringList RunColumns(bool variationBool, bool boostIDBool = false)
{
    QStringList columns {"PlayerID", "LevelCap", "Cost"};
    if (variationBool) {
        columns.append("Variation");
    }
    // The group runs leave this flag at its default, so BoostID is neither required nor copied by
    // them. RunColumns(true) gives PlayerID, LevelCap, Cost and Variation.
    if (boostIDBool) {
        columns.append("BoostID");
    }
    return columns;
}

} // namespace

LevelCapUpdater::LevelCapUpdater(DatabaseManager& DBManager, Zuz22DatabaseEditor& dataBaseEditor)
    : DBManager(DBManager)
    , dataBaseEditor(dataBaseEditor)
{
}

// Copies nothing but the cost, and leaves `newPlayerList` alone, so a later recomputation still
// covers the cards of the run before.
void LevelCapUpdater::UpdateItalianPlayersCost()
{
    RequireColumns(DBManager, "random", {"PlayerID"});
    RequireColumns(DBManager, "levelCapDB", {"PlayerID", "Cost"});
    RequireColumns(DBManager, "player export", {"PlayerID", "Cost"});
    const auto ids = DBManager.QueryColumn<PlayerId>("SELECT PlayerID FROM random");
    Report(QString("playerList count %1").arg(ids.size()));
    for (const PlayerId id : ids) {
        const std::optional<StagedPlayer> staged
            = DBManager.QueryFirst<StagedPlayer>("SELECT PlayerID, Cost FROM levelCapDB WHERE PlayerID = ?", {id});
        // Unlike the group runs, this has no default to fall back on: the first id without a
        // staged row ends the loop. The updates for the ids ahead of it have been executed by
        // then, and those after it are not reached.
        if (!staged) {
            throw DatabaseError(QString("levelCapDB has no row for the player %1 of random").arg(id).toStdString());
        }
        Report(QString("%1 - %2").arg(staged->PlayerID).arg(staged->Cost));
        DBManager.Execute("UPDATE 'player export' SET Cost = ? WHERE PlayerID = ?", {staged->Cost, staged->PlayerID});
        Report(QString("UPDATE 'player export' SET Cost = %1 WHERE PlayerID = %2")
                   .arg(staged->Cost)
                   .arg(staged->PlayerID));
    }
    Report("finished italian player cost update");
}

// A plain function rather than a coroutine: the column checks and the query happen during the
// call, and only the updates are left to the task's steps.
Task<> LevelCapUpdater::GroupRun(const QString& query, const QStringList& selecting, bool variationBool)
{
    // Emptied before the checks, so when one of them throws, the list holds no cards instead of
    // those of an earlier run.
    newPlayerList.emplace();
    RequireColumns(DBManager, "player export", RunColumns(variationBool) + QStringList {"Name"} + selecting);
    RequireColumns(DBManager, "levelCapDB", RunColumns(variationBool));
    return AddLevelCapAndCost(DBManager.Query<StagedPlayer>(query), variationBool);
}

Task<> LevelCapUpdater::AddInitialLevelCapAndCostForAllPlayers()
{
    return GroupRun("SELECT PlayerID, Name FROM 'Player export'", {}, false);
}

Task<> LevelCapUpdater::UpdateLevelCapAndCostForNewPlayers()
{
    return GroupRun("SELECT PlayerID, Name, PlayerType FROM 'Player export' WHERE PlayerType = '1' AND New = '1'",
        {"PlayerType", "New"}, false);
}

Task<> LevelCapUpdater::UpdateLevelCapAndCostForBasePlayers()
{
    return GroupRun(
        "SELECT PlayerID, Name, PlayerType FROM 'Player export' WHERE PlayerType = '1'", {"PlayerType"}, false);
}

Task<> LevelCapUpdater::UpdateLevelCapAndCostForFeaturedPlayers()
{
    // Variation is not named in `selecting`, since the flag `true` already makes RunColumns
    // require it. The categories 1, then 2, 3 and 6, then 4, 5, 7 and 8 do not overlap, so no card
    // belongs to two of these group runs.
    return GroupRun("SELECT PlayerID, Name, PlayerType, Variation FROM 'Player export' WHERE PlayerType = '2' OR  "
                    "PlayerType = '3' OR  PlayerType = '6'",
        {"PlayerType"}, true);
}

Task<> LevelCapUpdater::UpdateLevelCapAndCostForLegendsPlayers()
{
    return GroupRun("SELECT PlayerID, Name, PlayerType, Variation FROM 'Player export' WHERE PlayerType = '4' OR  "
                    "PlayerType = '5' OR  PlayerType = '7' OR  PlayerType = '8'",
        {"PlayerType"}, true);
}

// Takes the vector by value because the coroutine outlives the call that made it: the loop's
// references point into the coroutine's own copy, which lasts across each suspension.
Task<> LevelCapUpdater::AddLevelCapAndCost(std::vector<StagedPlayer> players, bool variationBool)
{
    totalPlayers = static_cast<int>(players.size());
    playersCompleted = 0;
    const QString lookUp = variationBool
        ? "SELECT PlayerID, LevelCap, Cost, Variation FROM levelCapDB WHERE PlayerID = ?"
        : "SELECT PlayerID, LevelCap, Cost FROM levelCapDB WHERE PlayerID = ?";
    for (const StagedPlayer& player : players) {
        if (const std::optional<StagedPlayer> staged = DBManager.QueryFirst<StagedPlayer>(lookUp, {player.PlayerID})) {
            if (variationBool) {
                DBManager.Execute("UPDATE 'player export' SET LevelCap = ?, Cost = ?, Variation = ? WHERE PlayerID = ?",
                    {staged->LevelCap, staged->Cost, staged->Variation, staged->PlayerID});
            } else {
                DBManager.Execute("UPDATE 'player export' SET LevelCap = ?, Cost = ? WHERE PlayerID = ?",
                    {staged->LevelCap, staged->Cost, staged->PlayerID});
            }
        } else {
            // With no staged row the card gets cap 5 and cost 0, whatever it had before. Its
            // variation stays as it was, even in a run that copies variations.
            DBManager.Execute("UPDATE 'player export' SET LevelCap = ?, Cost = ? WHERE PlayerID = ?",
                {defaultLevelCap, defaultCost, player.PlayerID});
        }
        // Stores the row of the player table, not the staged one, because its query selected the
        // name that is logged next.
        newPlayerList->push_back(player);
        Report(player.Name);
        ++playersCompleted;
        co_await NextStep();
    }
    Report(QString("%1completed").arg(newPlayerList->size()));
}

Task<> LevelCapUpdater::UpdateLevelCapAndCostForAllPlayersInLevelcapdb(bool variationBool, bool boostIDBool)
{
    newPlayerList.emplace();
    RequireColumns(DBManager, "player export", RunColumns(variationBool, boostIDBool));
    RequireColumns(DBManager, "levelCapDB", RunColumns(variationBool, boostIDBool));
    QString query = "SELECT PlayerID, LevelCap, Cost";
    if (boostIDBool) {
        query += ", BoostID";
    }
    if (variationBool) {
        query += ", Variation";
    }
    return AddLevelCapAndCostForAllFromLevelCapDB(
        DBManager.Query<StagedPlayer>(query + " FROM 'levelCapDB'"), variationBool, boostIDBool);
}

// The staged rows decide what is updated here, so cards that levelCapDB does not list keep their
// values and no defaults are written. A staged row whose PlayerID matches no card updates nothing,
// yet is still counted and listed. When an identifier is staged twice, the later row wins.
Task<> LevelCapUpdater::AddLevelCapAndCostForAllFromLevelCapDB(
    std::vector<StagedPlayer> players, bool variationBool, bool boostIDBool)
{
    totalPlayers = static_cast<int>(players.size());
    playersCompleted = 0;
    QStringList set {"LevelCap = ?", "Cost = ?"};
    if (variationBool) {
        set.append("Variation = ?");
    }
    if (boostIDBool) {
        set.append("BoostID = ?");
    }
    // Built once, as the flags are the same for each row. With only the boost asked for it reads
    // SET LevelCap = ?, Cost = ?, BoostID = ? WHERE PlayerID = ?. The values below must be
    // appended in this same order, with the identifier last, or they land in the wrong columns.
    const QString statement = "UPDATE 'player export' SET " + set.join(", ") + " WHERE PlayerID = ?";
    for (const StagedPlayer& row : players) {
        SqlValues values {row.LevelCap, row.Cost};
        if (variationBool) {
            values.emplace_back(row.Variation);
        }
        if (boostIDBool) {
            values.emplace_back(row.BoostID);
        }
        values.emplace_back(row.PlayerID);
        DBManager.Execute(statement, values);
        newPlayerList->push_back(row);
        Report(row.Name);
        ++playersCompleted;
        co_await NextStep();
    }
    Report(QString("%1completed").arg(newPlayerList->size()));
}

Task<> LevelCapUpdater::CalculatePlayerOveralls(bool reduceStats)
{
    if (!newPlayerList) {
        throw std::logic_error("no run has started yet, so there are no players to recompute");
    }
    std::vector<PlayerId> ids;
    std::ranges::transform(*newPlayerList, std::back_inserter(ids), &StagedPlayer::PlayerID);
    // A run that touched no cards passes a single space instead of an IdentifierText of nothing.
    // The identifiers are gathered now, so a run started later does not change what this task
    // recomputes.
    return Completed(
        dataBaseEditor.RecieveAndEditListOfPlayers(ids.empty() ? QString(" ") : IdentifierText(ids), reduceStats));
}

// Owns the recomputation by value, which keeps it alive while this coroutine waits. If it throws,
// the exception passes through and "completed" is not logged.
Task<> LevelCapUpdater::Completed(Task<> recomputation)
{
    co_await recomputation;
    Report("completed");
}

void LevelCapUpdater::DeleteUnwantedTables()
{
    // Has no IF EXISTS, so a second drop fails. `newPlayerList` is held in memory, so the cards of
    // a finished run can still be handed to the builder afterwards, but a new run needs the table
    // again.
    DBManager.Execute("DROP TABLE 'levelCapDB'");
    Report("levelCapDB Table Deleted!");
}

void LevelCapUpdater::AddNewColumnsToDB()
{
    ColumnCopy::LevelCapUpdater().AddNewColumnsToDB(DBManager);
}

} // namespace tarnix
