/*
 * Runs the SQL behind the player grid and returns identifiers only, in the order the database
 * sorts them. Conditions are spliced into the statement as text, while the values they compare
 * with are bound to placeholders. The filtered search has a blocking and a background form, which
 * share `FilteredPlayers`.
 */
#include "data/SimplePlayerQuery.h"

#include "platform/Awaitables.h"

namespace tarnix {
namespace {

std::vector<PlayerId> FilteredPlayers(
    DatabaseManager& database, const QString& whereClause, SqlValues values, int resultLimit)
{
    // The limit belongs to the last placeholder, so `values` must match those of `whereClause`
    // exactly and in order. The clause brings its own WHERE or is empty.
    values.emplace_back(resultLimit);
    return database.QueryColumn<PlayerId>(
        QString("SELECT PlayerID FROM `player export`%1 ORDER BY Overall DESC LIMIT ?").arg(whereClause), values);
}

Task<std::vector<PlayerId>> Found(std::vector<PlayerId> ids)
{
    co_return ids;
}

} // namespace

std::vector<PlayerId> SimplePlayerQuery::OSAFeaturedPlayerSearch(const GridSearch& search, bool searchMaxStats) const
{
    // A featured search sorts by newest identifier first, even when `searchMaxStats` is set.
    const char* order = search.featuredPlayerSearch ? "PlayerID DESC"
        : searchMaxStats                            ? "OverallPotential DESC, Overall DESC"
                                                    : "Overall DESC, OverallPotential DESC";
    const auto where = [&](const QString& condition, const SqlValues& values = {}) {
        return databases.player.QueryColumn<PlayerId>(
            QString("SELECT PlayerID FROM `player export` WHERE %1 ORDER BY %2").arg(condition, order), values);
    };
    // The first criterion that is set decides the search and the later ones are ignored; with none
    // set the result is empty, not the whole table.
    if (!search.playerName.isEmpty()) {
        return where("Name = ?", {search.playerName});
    }
    if (search.playerType) {
        return search.condition > 0 ? where("PlayerType = ? AND Condition >= ?", {*search.playerType, search.condition})
                                    : where("PlayerType = ?", {*search.playerType});
    }
    if (!search.ids.empty()) {
        // Three ids give `?, ?, ?`: one fixed placeholder and two repeated. The check above rules
        // out an empty list.
        return where(QString("PlayerID IN (?%1)").arg(QString(", ?").repeated(std::ssize(search.ids) - 1)),
            SqlValues(search.ids.begin(), search.ids.end()));
    }
    if (search.datapackChanges) {
        return where("DataPackOneChange = 1");
    }
    return search.newPlayers ? where("New = 1") : std::vector<PlayerId>();
}

std::vector<PlayerId> SimplePlayerQuery::OSAPayerOfTheSeasonSearch() const
{
    constexpr int limit = 100;
    // The inner join leaves out cards that have no row in the history table.
    return databases.player.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM PlayerConditionHistory INNER JOIN `player export` "
        "USING (PlayerID) WHERE PlayerType = ? ORDER BY Total DESC LIMIT ?",
        {CardType::Standard, limit});
}

std::vector<PlayerId> SimplePlayerQuery::OSAFilteredPlayerSearch(
    const QString& whereClause, SqlValues values, int resultLimit) const
{
    return FilteredPlayers(databases.player, whereClause, std::move(values), resultLimit);
}

Task<std::vector<PlayerId>> SimplePlayerQuery::OSAFilteredPlayerSearchInBackground(
    QString whereClause, SqlValues values, int resultLimit) const
{
    QString file = databases.player.File();
    // Without a file there is nothing for a second connection to open, so the query runs here,
    // before the task is returned.
    if (file.isEmpty()) {
        return Found(OSAFilteredPlayerSearch(whereClause, std::move(values), resultLimit));
    }
    // The lambda owns copies of all it needs and does not touch `this` or the shared connection.
    // It is `mutable` so that `values` can be moved on.
    return InBackground([file = std::move(file), whereClause = std::move(whereClause), values = std::move(values),
                            resultLimit]() mutable {
        DatabaseManager own;
        own.Open(file, DatabaseManager::Access::ReadOnly);
        return FilteredPlayers(own, whereClause, std::move(values), resultLimit);
    });
}

} // namespace tarnix
