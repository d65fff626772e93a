/*
 * Searches for new players by two routes: one compares the working table with the previous pack
 * and only marks, the other copies staging rows that the working table lacks. Both start with
 * Begin and gather their finds through Found into newPlayerList, from which the overall and
 * condition steps work. The New column has to exist before a search, and the staging and weekly
 * tables may go only once copying and the condition step are done.
 */
#include "tools/dev/Zuz22NewPlayerFinder.h"

#include "data/Player.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/TableCheck.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <unordered_set>

namespace tarnix {
namespace {

/// One row of `PlayerWeekly`.
struct playerWeekleyClass {
    static const RecordMap<playerWeekleyClass>& Columns()
    {
        static const RecordMap<playerWeekleyClass> columns = RecordMap<playerWeekleyClass>()
                                                                 .Add("id", &playerWeekleyClass::id)
                                                                 .Add("condition", &playerWeekleyClass::condition);
        return columns;
    }

    int id = 0;
    int condition = 0;
};

constexpr PlayerId firstUnmarked = 50 * trillion;
constexpr PlayerId lastUnmarked = 80 * trillion;
constexpr PlayerId unmarkedFrom = 100 * trillion;

} // namespace

Zuz22NewPlayerFinder::Zuz22NewPlayerFinder(
    DatabaseManager& DBManager, DatabaseManager& previousDataPackManager, Zuz22DatabaseEditor& dataBaseEditor)
    : DBManager(DBManager)
    , previousDataPackManager(previousDataPackManager)
    , dataBaseEditor(dataBaseEditor)
{
}

bool Zuz22NewPlayerFinder::IsMarkedRange(PlayerId id)
{
    // Both ends of the middle span are unmarked, and so is 100 trillion: 49 and 90 trillion give
    // true, while 50, 80 and 100 trillion give false.
    return id < firstUnmarked || (id > lastUnmarked && id < unmarkedFrom);
}

void Zuz22NewPlayerFinder::Begin(const QString& candidates)
{
    playersSearched = 0;
    totalPlayers = 0;
    newPlayersCount = 0;
    newPlayers.clear();
    // An empty list, as opposed to none, tells Listed that a search has run, even if it finds
    // nobody.
    newPlayerList.emplace();
    playerList = DBManager.Query<StagedPlayer>(candidates);
    totalPlayers = static_cast<int>(playerList.size());
}

// Begin must have run, as newPlayerList is dereferenced without a check.
void Zuz22NewPlayerFinder::Found(const StagedPlayer& player)
{
    ++newPlayersCount;
    newPlayers.append(player.Name);
    newPlayerList->push_back(player);
}

Task<> Zuz22NewPlayerFinder::FindNewPlayersFromNewDataPack()
{
    RequireColumns(DBManager, "player export", {"PlayerID", "Name", "PlayerType", "New"});
    RequireColumns(previousDataPackManager, "player export", {"PlayerID", "Name"});
    // A card whose PlayerType is NULL is left out too, since a comparison with NULL is not true.
    Begin("SELECT PlayerID, Name FROM 'Player export' WHERE PlayerType != 6 AND PlayerType != 2 AND PlayerType != 3");
    // Walks a copy, as playerList is a public member that may be refilled while the task is
    // suspended.
    for (const StagedPlayer& candidate : std::vector(playerList)) {
        searchPlayerList = previousDataPackManager.Query<StagedPlayer>(
            "SELECT PlayerID, Name FROM 'Player export' WHERE PlayerID = ?", {candidate.PlayerID});
        if (searchPlayerList.empty()) {
            Found(candidate);
            SetPlayerAsNew(candidate.PlayerID, true);
        }
        ++playersSearched;
        co_await NextStep();
    }
    Report("Finished New Player Search");
}

Task<> Zuz22NewPlayerFinder::FindAndInsertNewPlayers()
{
    RequireColumns(DBManager, "PlayersBin", {"PlayerID", "Name", "PlayerType"});
    RequireColumns(DBManager, "player export", {"New"});
    CheckStagingColumns();
    Begin("SELECT PlayerID, Name, PlayerType FROM 'PlayersBin'");
    std::unordered_set<PlayerId> seen;
    for (const PlayerId id : DBManager.QueryColumn<PlayerId>("SELECT PlayerID FROM 'Player export'")) {
        seen.insert(id);
    }
    // Collected in full before the first copy. A repeated identifier enters once: with 10 in the
    // player table and 10, 11, 11 staged, a single 11 is added.
    std::vector<StagedPlayer> added;
    for (const StagedPlayer& candidate : playerList) {
        if (seen.insert(candidate.PlayerID).second) {
            added.push_back(candidate);
        }
    }
    for (const StagedPlayer& player : added) {
        Report(QString("%1 %2").arg(player.PlayerID).arg(player.Name));
        Found(player);
        // Each copied player counts as found, but only the marked ranges get the mark: one of 60
        // trillion is listed without it.
        InsertPlayerFromDifferentDB(player.PlayerID, IsMarkedRange(player.PlayerID));
        co_await NextStep();
    }
    Report("Finished New Player Search");
}

// With `newPlayer` false nothing is written, so a value copied from the staging row stays.
void Zuz22NewPlayerFinder::SetPlayerAsNew(PlayerId id, bool newPlayer)
{
    if (newPlayer) {
        DBManager.Execute("UPDATE 'player export' SET New = 1 WHERE PlayerID = ?", {id});
    }
}

void Zuz22NewPlayerFinder::CheckStagingColumns()
{
    const QStringList staged = ColumnsOf(DBManager, "PlayersBin");
    const QStringList table = ColumnsOf(DBManager, "player export");
    // Looks both ways: a column present only in PlayersBin is reported as missing from the player
    // table, and the reverse.
    for (const auto& [from, to, name] :
        {std::tuple(&staged, &table, "player export"), std::tuple(&table, &staged, "PlayersBin")}) {
        for (const QString& column : *from) {
            if (!to->contains(column, Qt::CaseInsensitive)) {
                throw DatabaseError(
                    QString("the column \"%1\" is missing from \"%2\"; both tables need the same columns")
                        .arg(column, name)
                        .toStdString());
            }
        }
    }
}

void Zuz22NewPlayerFinder::InsertPlayerFromDifferentDB(PlayerId id, bool newPlayer)
{
    CheckStagingColumns();
    QStringList quoted;
    for (const QString& column : ColumnsOf(DBManager, "player export")) {
        // Doubling inner quotes keeps a column name one identifier: a"b becomes "a""b".
        quoted.append('"' + QString(column).replace('"', "\"\"") + '"');
    }
    const QString columns = quoted.join(", ");
    // Copy and mark together: a copied player without his mark would never be found new again.
    DBManager.Transaction([&] {
        // The same names on both sides pair the columns by name, so their order in the two tables
        // may differ.
        DBManager.Execute(QString("INSERT INTO 'player export' (%1) SELECT %1 FROM PlayersBin WHERE PlayerID = ? "
                                  "LIMIT 1")
                              .arg(columns),
            {id});
        SetPlayerAsNew(id, newPlayer);
    });
}

void Zuz22NewPlayerFinder::AddNewColumnToPlayerExport()
{
    // Existing rows hold NULL in the new column, and a second call fails because the column is
    // already there.
    DBManager.Execute(R"(ALTER TABLE "player export" ADD COLUMN "New"INTEGER)");
    Report("'New' Column Added to player export");
}

void Zuz22NewPlayerFinder::ResetNewColumn()
{
    // The first search only adds marks, so those of an earlier run stay until this clears them.
    DBManager.Execute("UPDATE 'player export' SET New = null");
    Report("Removed all from NEW colum in player export");
}

void Zuz22NewPlayerFinder::AddNewColumnsToDB()
{
    ColumnCopy::NewPlayerFinder().AddNewColumnsToDB(DBManager);
}

const std::vector<StagedPlayer>& Zuz22NewPlayerFinder::Listed() const
{
    if (!newPlayerList) {
        throw std::logic_error("no search has run yet, so there are no new players");
    }
    return *newPlayerList;
}

Task<> Zuz22NewPlayerFinder::CalculatePlayerOveralls()
{
    std::vector<PlayerId> ids;
    std::ranges::transform(Listed(), std::back_inserter(ids), &StagedPlayer::PlayerID);
    return dataBaseEditor.RecieveAndEditListOfPlayers(ids.empty() ? QString(" ") : IdentifierText(ids), true);
}

void Zuz22NewPlayerFinder::SetPlayerConditionRatings()
{
    const std::vector<StagedPlayer>& players = Listed();
    RequireColumns(DBManager, "PlayerWeekly", {"id", "condition"});
    updatedConditionRatings = 0;
    for (const StagedPlayer& player : players) {
        // The weekly row is found by the base identifier, but the update goes to the card's own,
        // so cards with a common base get the same condition. Without a weekly row the card gets
        // neutralCondition.
        const std::optional<playerWeekleyClass> weekly = DBManager.QueryFirst<playerWeekleyClass>(
            "SELECT * FROM PlayerWeekly WHERE id = ?", {BasePlayerId(player.PlayerID)});
        DBManager.Execute("UPDATE 'player export' SET Condition = ? WHERE PlayerID = ?",
            {weekly ? weekly->condition : neutralCondition, player.PlayerID});
        ++updatedConditionRatings;
    }
    Report("Player conditions updated!!");
}

void Zuz22NewPlayerFinder::DeleteUnwantedTables()
{
    DBManager.Execute("DROP TABLE 'PlayersBin'");
    Report("PlayersBin Table Deleted!");
    DBManager.Execute("DROP TABLE 'PlayerWeekly'");
    Report("PlayerWeekly Table Deleted!");
}

} // namespace tarnix
