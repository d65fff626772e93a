/*
 * Fills in the club, league and card type columns of the player table. The passes first read their
 * list of players into memory, then let Walk handle one entry at a time, so no read cursor is open
 * while rows are written. Club and league values go through SetClubAndLeague, which adds them to
 * an update that the caller runs.
 */
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <set>

namespace tarnix {
namespace {

// Stands in for a club or league name that cannot be given.
constexpr auto noValue = "-";

using Membership = std::pair<PlayerId, int>;

// The query must select the player first and the club second, since columns are read by position.
std::vector<Membership> Memberships(DatabaseManager& database, const QString& sql)
{
    std::vector<Membership> memberships;
    for (SqlCursor rows = database.Read(sql); rows.Next();) {
        memberships.emplace_back(rows.Value(0).As<PlayerId>(), rows.Value(1).As<int>());
    }
    return memberships;
}

} // namespace

// The identifier is returned unchanged in every case; only the name falls back to the placeholder.
// That happens for a hidden flag of exactly 1, a club without a row, and a failed query.
Zuz22DatabaseEditor::Named Zuz22DatabaseEditor::GetClubID(int hiddenPlayer, int clubID)
{
    if (hiddenPlayer == 1) {
        return {clubID, noValue};
    }
    try {
        return {clubID,
            dbManager.QueryValue<QString>(QStringLiteral("SELECT Name FROM teams WHERE TeamId = ?"), {clubID})
                .value_or(noValue)};
    } catch (const DatabaseError&) {
        return {clubID, noValue};
    }
}

// Icons and club numbers below 1 skip the lookup and get league 0, the same result as a club for
// which no league is found.
Zuz22DatabaseEditor::Named Zuz22DatabaseEditor::GetLeagueInfo(int teamID, CardType playerType)
{
    if (playerType == CardType::Icon || teamID < 1) {
        return {0, noValue};
    }
    return LeagueOfClub(teamID).value_or(Named {0, noValue});
}

void Zuz22DatabaseEditor::SetClubAndLeague(RowUpdate& update, int club, int hiddenPlayer, CardType type)
{
    const Named league = GetLeagueInfo(club, type);
    update.Set("Club", club)
        .Set("TeamName", GetClubID(hiddenPlayer, club).name)
        .Set("LeagueID", league.id)
        .Set("LeagueName", league.name);
}

void Zuz22DatabaseEditor::SetTrendingPlayerType()
{
    dbManager.Execute(
        "UPDATE 'player export' SET PlayerType = 3 WHERE PlayerID >= 50000000000000 AND PlayerID < 60000000000000");
}

Task<> Zuz22DatabaseEditor::UpdateAllPlayerTypes()
{
    return WritePlayerTypes(dbManager.QueryColumn<PlayerId>("SELECT PlayerID FROM `player export`"));
}

// The start is included and the end is not: 100 and 200 cover 100 to 199, so adjoining ranges do
// not overlap.
Task<> Zuz22DatabaseEditor::UpdatSelectedPlayerTypes(PlayerId startNum, PlayerId endNum)
{
    return WritePlayerTypes(dbManager.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM `player export` WHERE PlayerID >= ? AND PlayerID < ?", {startNum, endNum}));
}

// The list is taken by value so that the coroutine owns it after the caller has returned. The
// editor itself must outlive the task.
Task<> Zuz22DatabaseEditor::WritePlayerTypes(std::vector<PlayerId> ids)
{
    co_await Walk(std::move(ids),
        [this](PlayerId id) { RowUpdate().Set("PlayerType", CalculatePlayerType(id)).Run(dbManager, id); });
    Report("Player type update finished");
}

Task<> Zuz22DatabaseEditor::EditTeamAndLeagues()
{
    Debug("List of all player retrieved");
    std::vector<PlayerId> ids
        = dbManager.QueryColumn<PlayerId>("SELECT PlayerID FROM `player export` WHERE PlayerType = 1");
    // Each row is read when its turn comes, so the update works from its present club and flag.
    co_await Walk(std::move(ids), [this](PlayerId id) {
        const Player player = ExistingPlayer(id);
        Debug(player.Name);
        AttemptPlayer(id, [&] {
            Debug("Started editing team and league info");
            RowUpdate update;
            SetClubAndLeague(update, player.IdClub, player.HiddenPlayer, player.PlayerType);
            update.Run(dbManager, id, showDebug);
            Debug("Team and league info updated Changed");
            Debug("Player Edited");
            Debug("Team and league editing finished");
        });
    });
    Report("Finished editing list of players");
}

Task<> Zuz22DatabaseEditor::EditTeamAndLeagues2()
{
    Debug("Started editing team and league info");
    const auto current = Memberships(dbManager, "SELECT PlayerID, IdClub FROM `player export` WHERE PlayerType = 1");
    std::set<Membership> known(current.begin(), current.end());
    std::vector<Membership> changed;
    for (const Membership& source :
        Memberships(dbManager, "SELECT PlayerID, IdClub FROM PlayersBin WHERE PlayerID < 100000000")) {
        // A pair that is already known is skipped. If the export holds (7, 10) and the source (7,
        // 12), the insertion succeeds and player 7 moves to club 12; a repeat of (7, 12) is then
        // ignored.
        if (known.insert(source).second) {
            changed.push_back(source);
        }
    }
    Report(QString("Players with changed teams: %1").arg(changed.size()));

    co_await Walk(std::move(changed), [this](const Membership& transfer) {
        RowUpdate update;
        SetClubAndLeague(update, transfer.second, 0, CardType::Standard);
        // IdClub is stored too, because it is the column that the next run compares with the
        // source.
        update.Set("IdClub", transfer.second).Run(dbManager, transfer.first, showDebug);
    });
    co_await NextStep();
    Report("Team and league editing finished");
}

} // namespace tarnix
