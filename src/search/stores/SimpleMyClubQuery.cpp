/*
 * Copies cards and managers from the player database into the user's own one, and removes,
 * refreshes and searches them there. Adding reads whole rows from the first and lets InsertRows
 * fit them to the tables of the second, together with the countries they may need. Changes that
 * touch several rows or tables run in one transaction. Open must come before any edit or search;
 * only the two checks for presence answer without it, with false.
 */
#include "search/stores/SimpleMyClubQuery.h"

#include "data/Manager.h"
#include "search/ColumnLabel.h"
#include "search/stores/internal/MyTeamTables.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {
namespace {

// Both variants must keep the same length and order. The user picks an index from the names of the
// variant without maximum stats, and the search may apply it to the other.
QStringList SortKeys(bool searchMaxStats)
{
    QStringList keys {"OverallPotential"};
    for (const Ability ability : allAbilities) {
        keys.append(searchMaxStats ? MaxColumnName(ability) : ColumnName(ability));
    }
    return keys
        + QStringList {"WeakFootUsage", "WeakFootAccuracy", "Form", "InjuryResistance", "StrongerFoot", "Age", "Height",
            "Weight", "MarketValue"};
}

// Runs on either database: adding looks the manager up among all, removing among the kept ones.
std::optional<Manager> FindManager(DatabaseManager& database, int id)
{
    return database.QueryFirst<Manager>(
        QString("SELECT coachesName, formationid AS formationid FROM coaches %1 WHERE Id = ?").arg(managerJoin), {id});
}

} // namespace

SimpleMyClubQuery::SimpleMyClubQuery(Databases& databases, NotificationController& toast)
    : dbManager(databases.player)
    , myClubManager(databases.myTeam)
    , toast(toast)
{
}

void SimpleMyClubQuery::Open(const QString& file)
{
    myClubManager.Open(file);
    CompleteMyTeamTables(myClubManager);
}

bool SimpleMyClubQuery::CheckIfPlayerAlreadyInDatabase(PlayerId id) const
{
    return myClubManager.IsOpen()
        && myClubManager.QueryValue<int>("SELECT 1 FROM `player export` WHERE PlayerID = ?", {id}).has_value();
}

void SimpleMyClubQuery::AddPlayerToMyClub(PlayerId id, int playerLevel)
{
    const auto setLevel = [&](int level) {
        return myClubManager.Execute(
            "UPDATE `player export` SET CurrentPlayerLevel = ? WHERE PlayerID = ?", {level, id});
    };
    // Execute gives the number of changed rows, so anything above zero means that the card is kept
    // already and only its level had to change.
    if (setLevel(playerLevel) > 0) {
        return;
    }
    const SqlTable card = dbManager.QueryGeneric("SELECT * FROM `player export` WHERE PlayerID = ? LIMIT 1", {id});
    if (card.rows.empty()) {
        return;
    }
    myClubManager.Transaction([&] {
        InsertRows(myClubManager, "player export", card);
        // The level belongs to the user's table and is not part of the copied row, so it is set
        // once the row exists.
        setLevel(1);
        CopyMissingCountries();
    });
    toast.ShowNotification(card.rows[0].at(card.columns.indexOf("Name")).As<QString>() + ' ' + tr("added to My Team"));
}

void SimpleMyClubQuery::RemovePlayerFromMyClub(PlayerId id)
{
    if (myClubManager.Execute("DELETE FROM `player export` WHERE PlayerID = ?", {id}) > 0) {
        emit playerRemoved();
        toast.ShowNotification(tr("Player removed from My Team"));
    }
}

void SimpleMyClubQuery::UpdatePlayerConditionRatings()
{
    myClubManager.Transaction([&] {
        for (const PlayerId id : myClubManager.QueryColumn<PlayerId>("SELECT PlayerID FROM `player export`")) {
            if (const auto condition
                = dbManager.QueryValue<int>("SELECT Condition FROM `player export` WHERE PlayerID = ?", {id})) {
                myClubManager.Execute("UPDATE `player export` SET Condition = ? WHERE PlayerID = ?", {*condition, id});
            }
        }
    });
}

QStringList SimpleMyClubQuery::SortKeyNames()
{
    QStringList names;
    std::ranges::transform(SortKeys(false), std::back_inserter(names), ColumnLabel);
    return names;
}

std::vector<PlayerId> SimpleMyClubQuery::OSAFeaturedPlayerSearch(const MyTeamFilter& filter, bool searchMaxStats) const
{
    const QString key = SortKeys(searchMaxStats).value(filter.sortOrder);
    // The column names are put into the text because SQL cannot bind them as values. The position
    // part brings its own "AND ", which is why the placeholder touches Condition. Overall
    // potential settles ties; when it is the key itself, the repetition changes nothing.
    auto ids = myClubManager.QueryColumn<PlayerId>(
        QString("SELECT PlayerID FROM `player export` WHERE %1Condition >= ? ORDER BY %2 DESC, OverallPotential DESC")
            .arg(filter.position ? ColumnName(*filter.position) + " > 0 AND " : "", key),
        {filter.lowestCondition});
    toast.ShowListSize(std::ssize(ids));
    return ids;
}

bool SimpleMyClubQuery::CheckIfManagerAlreadyInDatabase(int id) const
{
    return myClubManager.IsOpen()
        && myClubManager.QueryValue<int>("SELECT 1 FROM coaches WHERE Id = ?", {id}).has_value();
}

void SimpleMyClubQuery::AddManagerToMyclub(int id)
{
    // A manager who is kept already is treated like an unknown one: nothing is copied and no
    // notice appears.
    const auto manager = CheckIfManagerAlreadyInDatabase(id) ? std::nullopt : FindManager(dbManager, id);
    if (!manager) {
        return;
    }
    const auto copy = [this](const QString& table, const QString& condition, const SqlValues& values) {
        InsertRows(myClubManager, table,
            dbManager.QueryGeneric(QString("SELECT * FROM %1 WHERE %2 LIMIT 1").arg(table, condition), values));
    };
    myClubManager.Transaction([&] {
        copy("coaches", "Id = ?", {id});
        // The team's identifier also serves as the key of its formation, so one value selects both
        // rows.
        copy("teams", "Coach = ? AND TeamId = ?", {id, manager->formationid});
        // Managers of one team share its row: a second one would list each of them twice.
        myClubManager.Execute("DELETE FROM formations WHERE formationid = ?", {manager->formationid});
        copy("formations", "formationid = ?", {manager->formationid});
        CopyMissingCountries();
    });
    toast.ShowNotification(manager->coachesName + ' ' + tr("added to My Team"));
}

void SimpleMyClubQuery::RemoveManagerFromMyClub(int id)
{
    // Read before the deletion, because the team and the name for the notice cannot be found
    // afterwards.
    const auto manager = FindManager(myClubManager, id);
    if (!manager) {
        return;
    }
    myClubManager.Transaction([&] {
        myClubManager.Execute("DELETE FROM coaches WHERE Id = ?", {id});
        myClubManager.Execute("DELETE FROM teams WHERE Coach = ?", {id});
        // Must follow the deletion from teams. If two kept managers share team 7, removing the
        // first leaves a row with TeamId 7 and the formation stays; removing the second deletes
        // it.
        myClubManager.Execute("DELETE FROM formations WHERE formationid = ? AND NOT EXISTS (SELECT 1 FROM teams WHERE "
                              "TeamId = formationid)",
            {manager->formationid});
    });
    emit managerRemoved();
    toast.ShowNotification(manager->coachesName + ' ' + tr("removed from My Team"));
}

void SimpleMyClubQuery::CopyMissingCountries()
{
    // Sorted because the binary search below depends on it.
    const auto kept = myClubManager.QueryColumn<int>("SELECT CountryID FROM CountryBin ORDER BY CountryID");
    // Naming CountryID first puts it at index 0, wherever the table itself has it. The second copy
    // from the star does no harm, as InsertRows takes the first column of a name.
    SqlTable countries = dbManager.QueryGeneric("SELECT CountryID, * FROM CountryBin");
    std::erase_if(
        countries.rows, [&](const SqlValues& row) { return std::ranges::binary_search(kept, row[0].As<int>()); });
    InsertRows(myClubManager, "CountryBin", countries);
}

} // namespace tarnix
