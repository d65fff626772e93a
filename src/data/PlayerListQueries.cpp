/*
 * Reads lists of cards from the database of a source. Identifiers returns bare identifiers for any
 * clauses, PageRows loads the display columns for a set of them, and name suggestions have their
 * own query.
 */
#include "data/NameMatch.h"
#include "data/SimplePlayerQuery.h"

namespace tarnix {

std::vector<PlayerId> SimplePlayerQuery::Identifiers(
    PlayerSource source, const QString& clauses, const SqlValues& values) const
{
    // The clauses follow the table name directly, so they must begin with a space or be empty.
    return DatabaseOf(source).QueryColumn<PlayerId>("SELECT PlayerID FROM `player export`" + clauses, values);
}

std::vector<Player> SimplePlayerQuery::PageRows(
    PlayerSource source, std::span<const PlayerId> ids, const QStringList& furtherColumns, const QString& order) const
{
    if (ids.empty()) {
        return {};
    }
    const QStringList columns
        = QStringList {"Name", "JapName", "PlayerID", "RegisteredPosition", "PlayingStyles", "Overall", "LevelCap",
              "OverallPotential", "Condition", "PlayerType", "Variation", "LeagueID"}
        + furtherColumns;
    // Three identifiers give "IN (?, ?, ?)", one fixed mark and two repeated. IN does not keep the
    // order of `ids`; only `order` can set one.
    return DatabaseOf(source).Query<Player>(
        QString("SELECT %1 FROM `player export` WHERE PlayerID IN (?%2)%3")
            .arg(columns.join(", "), QString(", ?").repeated(std::ssize(ids) - 1), order),
        SqlValues(ids.begin(), ids.end()));
}

std::vector<Player> SimplePlayerQuery::AutoCompletePlayerNameSearch(const QString& searchString) const
{
    const NameMatch match(suggestedNameColumns, searchString);
    // Cards that share both names become one suggestion, ranked by the best of them.
    return databases.player.Query<Player>(QString("SELECT Name, JapName FROM `player export` WHERE %1 GROUP BY Name, "
                                                  "JapName ORDER BY MAX(OverallPotential) DESC LIMIT %2")
                                              .arg(match.test)
                                              .arg(mostSuggestions),
        match.values);
}

} // namespace tarnix
