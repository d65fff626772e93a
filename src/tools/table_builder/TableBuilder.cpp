/*
 * Holds the working list of the table builder and the reads that its runs and passes share. The
 * list is filled by a query and kept until the next one replaces it, while single players are read
 * from the database at each request, so changes just written are visible. Whether a missing player
 * is an error depends on the edition in some methods and is fixed in others.
 */
#include "tools/table_builder/TableBuilder.h"

#include "data/WorldRecords.h"
#include "platform/Guarded.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/TableCheck.h"

namespace tarnix {

TableBuilder::TableBuilder(DatabaseManager& dbManager, const Edition& edition)
    : dbManager(dbManager)
    , edition(edition)
{
}

const RecordMap<TableBuilder::Listed>& TableBuilder::Listed::Columns()
{
    static const auto columns = RecordMap<Listed>()
                                    .Add("PlayerID", &Listed::PlayerID)
                                    .Add("Name", &Listed::Name)
                                    .Add("Overall", &Listed::Overall);
    return columns;
}

void TableBuilder::AddPlayersToList()
{
    // Shortens the member itself, so `playerIdString` stays without that blank even if the parse
    // below throws.
    if (playerIdString.endsWith(' ')) {
        playerIdString.chop(1);
    }
    editPlayerList = ParseIdentifierText(playerIdString, edition.identifiers);
}

void TableBuilder::GetListOfAllPlayers()
{
    Report("List of all player retrieved");
    dbEditorplayers = dbManager.Query<Listed>("SELECT PlayerID, Name, Overall, HiddenPlayer FROM `player export`");
}

// Reports the stored rating of player 811, such as the 87 that `AddOverallValue` writes. It
// replaces the working list with this one player, so `GetListOfAllPlayers` must run again before a
// pass over the whole table.
void TableBuilder::TESTCheckUpdatedDatabase()
{
    // SQLite accepts a single-quoted name here and ignores case in table names, so this is the
    // same `player export`.
    dbEditorplayers
        = dbManager.Query<Listed>("SELECT PlayerID, Name, Overall FROM 'Player export' WHERE PlayerID = '811'");
    if (!dbEditorplayers->empty()) {
        Report(QString::number(dbEditorplayers->front().Overall));
    } else if (edition.missingPlayerEnds) {
        throw std::runtime_error("the test player 811 is not in the table");
    }
}

void TableBuilder::AddOverallValue()
{
    dbManager.Execute("UPDATE `player export` SET Overall = '87' WHERE PlayerID = '811'");
    Report("Overall Value Changed");
}

const std::vector<TableBuilder::Listed>& TableBuilder::WorkingList() const
{
    // Only a list that was never read throws; one read from an empty table is valid and empty.
    if (!dbEditorplayers) {
        throw std::runtime_error("no list of players has been read; run GetListOfAllPlayers first");
    }
    return *dbEditorplayers;
}

void TableBuilder::RequireColumns(const QStringList& columns)
{
    // An edition without `readColumns` opts out of the check, whatever `columns` holds.
    if (edition.readColumns.isEmpty()) {
        return;
    }
    // The qualifier is needed because the method hides the free function of the same name.
    tarnix::RequireColumns(dbManager, "player export", columns);
}

std::optional<Player> TableBuilder::FindPlayer(PlayerId id)
{
    return dbManager.QueryFirst<Player>(QStringLiteral("SELECT * FROM `player export` WHERE PlayerID = ?"), {id});
}

// For callers that cannot go on without the row; `FindPlayer` leaves the decision to the caller.
Player TableBuilder::ExistingPlayer(PlayerId id)
{
    std::optional<Player> player = FindPlayer(id);
    if (!player) {
        throw std::runtime_error("player " + std::to_string(id) + " is not in the table");
    }
    return std::move(*player);
}

bool TableBuilder::AttemptPlayer(PlayerId id, const std::function<void()>& work)
{
    // The UTF-8 text is a temporary that lives until `Attempt` returns, so the pointer is valid
    // only during the call.
    const bool done = Attempt(QString("Editing the player %1").arg(id).toUtf8().constData(), work);
    failedPlayers += done ? 0 : 1;
    return done;
}

void TableBuilder::Debug(const QString& line) const
{
    if (showDebug) {
        Report(line);
    }
}

// The left joins keep a club that has no competition entry, so only an identifier absent from
// `teams` gives no result. With several entries the first row returned counts, and the query sets
// no order.
std::optional<TableBuilder::Named> TableBuilder::LeagueOfClub(int teamID)
{
    static const QString sql = "SELECT CompetitionEntry.LeagueID, Regulation.LeagueName FROM teams "
                               "LEFT JOIN CompetitionEntry ON CompetitionEntry.TeamId = teams.TeamId "
                               "LEFT JOIN Regulation ON Regulation.IdCompetition = CompetitionEntry.LeagueID "
                               "WHERE teams.TeamId = ?";
    const std::optional<League> league = dbManager.QueryFirst<League>(sql, {teamID});
    if (!league) {
        return std::nullopt;
    }
    return Named {league->LeagueID, league->LeagueName};
}

} // namespace tarnix
