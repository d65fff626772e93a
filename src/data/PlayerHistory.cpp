/*
 * Reads a card's past from the condition history, the previous pack and the data-pack history. The
 * two comparisons give nothing for identifiers from standardIdLimit upwards, and do not query for
 * them.
 */
#include "data/SimplePlayerQuery.h"

namespace tarnix {

QList<int> SimplePlayerQuery::PlayerConditionHistoryList(PlayerId id) const
{
    const SqlTable table
        = databases.player.QueryGeneric("SELECT * FROM PlayerConditionHistory WHERE PlayerID = ?", {BasePlayerId(id)});
    if (table.rows.empty()) {
        return QList<int>(table.columns.size() - 1, neutralCondition);
    }
    // The first column is the identifier and the last a total.
    QList<int> conditions;
    for (qsizetype column = 1; column < table.columns.size() - 1; ++column) {
        conditions.append(table.rows.front()[column].As<int>());
    }
    return conditions;
}

std::vector<Player> SimplePlayerQuery::GetPlayerHistory(PlayerId id) const
{
    if (!databases.history.IsOpen()) {
        return {};
    }
    return databases.history.Query<Player>(
        "SELECT PlayerID, Name, JapName, Overall, PlayerType, GameYear, DatapackVersion, DatapackID "
        "FROM `player export` WHERE PlayerID = ? ORDER BY DatapackID DESC",
        {id});
}

std::optional<Player> SimplePlayerQuery::SearchPlayerIdCompareDataPackOne(PlayerId id) const
{
    // An identifier over the limit and a missing row both leave `card` empty, so the next line
    // must test it before dereferencing it.
    std::optional<Player> card = id < standardIdLimit ? SearchPlayerId(id, PlayerSource::PreviousPack) : std::nullopt;
    return card && HasOlderPackVersions(*card) ? card : std::nullopt;
}

std::optional<Player> SimplePlayerQuery::SearchPlayerIdCompareDataPackHistory(
    PlayerId id, std::optional<HistoryKey> pack) const
{
    if (id >= standardIdLimit) {
        return std::nullopt;
    }
    // A given pack must match in all three of its values. Without one the highest DatapackID wins:
    // of rows with 3, 7 and 5, the one with 7.
    return pack ? SearchPlayerId(id, PlayerSource::History, *pack)
                : databases.history.QueryFirst<Player>(
                    "SELECT * FROM `player export` WHERE PlayerID = ? ORDER BY DatapackID DESC", {id});
}

} // namespace tarnix
