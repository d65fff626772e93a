/*
 * Picks candidate cards for one position with a query that filters and sorts but returns at most
 * eleven identifiers, highest rating first, after which the full row of a chosen one is read by a
 * second query.
 */
#include "squad/SquadPlayerSearch.h"

namespace tarnix {

std::vector<PlayerId> SquadPlayerSearch::Search(const AutoSearch& search, bool mainPosition) const
{
    // Column names come from the fixed position names; every value is bound.
    const QString suffix = ColumnName(search.position);
    QStringList conditions {"Condition >= ?"};
    // Values bind to the question marks by position, so each condition added below must push its
    // values in the same order.
    SqlValues values {search.condition};
    if (mainPosition) {
        conditions.append("RegisteredPosition = ?");
        values.push_back(static_cast<int>(search.position));
    } else {
        conditions.append(QString("`%1` > 0").arg(suffix));
    }
    if (!search.myTeamSearch) {
        conditions.append("PlayerType = ?");
        values.push_back(static_cast<int>(CardType::Standard));
    }
    QString rated;
    if (search.levelCap) {
        rated = mainPosition ? QString("OverallPotential") : MaxColumnName(search.position);
    } else {
        rated = "Overall";
    }
    // Both bounds count: 80 to 85 admits cards at 80 and at 85, and a minimum above the maximum
    // matches nothing.
    conditions.append(QString("`%1` BETWEEN ? AND ?").arg(rated));
    values.push_back(search.minOverall);
    values.push_back(search.maxOverall);
    if (search.levelCap && !mainPosition) {
        conditions.append("MaxContractCost <= ?");
        values.push_back(search.maxContractCost);
    }
    // Without main position or level cap, the range tests `Overall` but the sort uses the searched
    // position's own overall, so an 84 there outranks a card with the higher `Overall`.
    const QString order = mainPosition || search.levelCap ? rated : OverallColumnName(search.position);
    DatabaseManager& database = search.myTeamSearch ? databases.myTeam : databases.player;
    // Only the identifiers pass the sort, which keeps it quick; the chosen card's row is read afterwards.
    return database.QueryColumn<PlayerId>(
        QString("SELECT PlayerID FROM `player export` WHERE %1 ORDER BY `%2` DESC LIMIT 11")
            .arg(conditions.join(" AND "), order),
        values);
}

std::optional<Player> SquadPlayerSearch::Row(PlayerId id, bool myTeamSearch) const
{
    // Takes the same flag as the search that found `id`, since the two databases are queried
    // separately.
    DatabaseManager& database = myTeamSearch ? databases.myTeam : databases.player;
    return database.QueryFirst<Player>("SELECT * FROM `player export` WHERE PlayerID = ? LIMIT 1", {id});
}

} // namespace tarnix
