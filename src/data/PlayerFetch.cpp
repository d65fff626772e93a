/*
 * Fetches a single card, its name, or the identifiers of cards that share a name and age.
 * DatabaseOf turns a source into its database for SearchPlayerId.
 */
#include "data/SimplePlayerQuery.h"

namespace tarnix {

DatabaseManager& SimplePlayerQuery::DatabaseOf(PlayerSource source) const
{
    switch (source) {
    case PlayerSource::MyTeam:
        return databases.myTeam;
    case PlayerSource::PreviousPack:
        return databases.previousPack;
    case PlayerSource::History:
        return databases.history;
    // Main leaves the switch for the return below it.
    case PlayerSource::Main:
        break;
    }
    return databases.player;
}

std::optional<Player> SimplePlayerQuery::SearchPlayerId(PlayerId id, PlayerSource source, HistoryKey history) const
{
    const QString sql = "SELECT * FROM `player export` WHERE PlayerID = ?";
    // The history can hold a card once for each data pack, so the identifier needs the three
    // further values beside it. For other sources `history` is ignored.
    if (source == PlayerSource::History) {
        return databases.history.QueryFirst<Player>(
            sql + " AND GameYear = ? AND DatapackVersion = ? AND DatapackID = ?",
            {id, history.gameYear, history.datapackVersion, history.datapackID});
    }
    return DatabaseOf(source).QueryFirst<Player>(sql, {id});
}

std::vector<PlayerId> SimplePlayerQuery::SearchOtherPlayerVersions(const QString& name, int age) const
{
    // LIKE ignores case in ASCII letters. A card's own name and age find that card too.
    return databases.player.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM `player export` WHERE Age = ? AND Name LIKE ?", {age, name});
}

QString SimplePlayerQuery::GetPlayerName(PlayerId id) const
{
    return databases.player.QueryValue<QString>("SELECT Name FROM `player export` WHERE PlayerID = ?", {id})
        .value_or("");
}

} // namespace tarnix
