/*
 * Builds the SQL for reading managers. Most methods supply only the clauses, and Select adds the
 * shared columns and join and picks the database. GetManagerName and AutoCompleteManagerNameSearch
 * instead read the coaches table of the player database alone, so they also reach managers whom
 * the join leaves out. Searched ids and texts travel as bound values beside the statement.
 */
#include "managers/SimpleManagerQuery.h"

#include "data/NameMatch.h"

namespace tarnix {
namespace {

// Both orders begin with a space because they are appended directly to the text before them.
constexpr auto bestFirst = " ORDER BY coaches.Adaptability DESC";
constexpr auto asStored = " ORDER BY coaches.rowid";

} // namespace

SimpleManagerQuery::SimpleManagerQuery(Databases& databases)
    : databases(databases)
{
}

std::optional<Manager> SimpleManagerQuery::Find(int id, ManagerSource source) const
{
    const Managers found = Select(source, " WHERE coaches.Id = ? LIMIT 1", {id});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Manager> SimpleManagerQuery::FindKept(int id) const
{
    std::optional<Manager> found = Find(id, ManagerSource::Main);
    // My Team is queried only after a miss, so the player database's record wins when both have
    // the id.
    return found ? found : Find(id, ManagerSource::MyTeam);
}

QString SimpleManagerQuery::GetManagerName(int id) const
{
    return databases.player.QueryValue<QString>("SELECT coachesName FROM coaches WHERE Id = ?", {id}).value_or("");
}

SimpleManagerQuery::Managers SimpleManagerQuery::All(ManagerSource source) const
{
    return Select(source, asStored);
}

SimpleManagerQuery::Managers SimpleManagerQuery::BySuggestedName(const QString& name) const
{
    // The test and its values must come from the same NameMatch, since the values fill the
    // placeholders of that test.
    const NameMatch match({"coachesName", "JapName", "Name"}, name);
    return Select(ManagerSource::Main, " WHERE " + match.test + asStored, match.values);
}

SimpleManagerQuery::Managers SimpleManagerQuery::Matching(
    const ConditionBuilder& condition, ManagerSource source, bool ascending) const
{
    // No WHERE is written here, unlike in the other searches, because the condition supplies its
    // own.
    return Select(
        source, condition.Where() + (ascending ? " ORDER BY coaches.Adaptability ASC" : bestFirst), condition.Values());
}

SimpleManagerQuery::Managers SimpleManagerQuery::ByManagerOrTeamName(const QString& text) const
{
    const NameMatch match({"coachesName", "coaches.AccentedName", "JapName", "Name"}, text);
    return Select(ManagerSource::Main, " WHERE " + match.test + bestFirst, match.values);
}

SimpleManagerQuery::Managers SimpleManagerQuery::Updated() const
{
    // The QString is needed for the +, as two character pointers cannot be added.
    return Select(ManagerSource::Main, QString(" WHERE New = 1") + bestFirst);
}

SimpleManagerQuery::Managers SimpleManagerQuery::SearchForNewManagersForHomescreen() const
{
    // SQL applies the limit after the order, so these are the seven new managers with the highest
    // Adaptability, not the first seven stored.
    return Select(ManagerSource::Main, QString(" WHERE New = 1%1 LIMIT 7").arg(bestFirst));
}

SimpleManagerQuery::Managers SimpleManagerQuery::AutoCompleteManagerNameSearch(const QString& searchString) const
{
    const NameMatch match({"coachesName", "AccentedName", "JapName"}, searchString);
    // DISTINCT compares the pair of names, so managers who share both give one suggestion. The
    // records carry no id, and a choice has to be looked up by name.
    return databases.player.Query<Manager>(
        QString("SELECT DISTINCT coachesName, JapName FROM coaches WHERE %1%2 LIMIT %3")
            .arg(match.test, bestFirst)
            .arg(mostSuggestions),
        match.values);
}

SimpleManagerQuery::Managers SimpleManagerQuery::Select(
    ManagerSource source, const QString& clauses, const SqlValues& values) const
{
    // A My Team file may declare `teamid`, which would not fill the record.
    constexpr auto columns = "coaches.*, Name, Coach, TeamId AS TeamId, teams.Country AS teamsCountry, formations.*";
    // The same statement runs on either database, so My Team needs the tables and columns named
    // here too.
    DatabaseManager& database = source == ManagerSource::Main ? databases.player : databases.myTeam;
    // The clauses are added after arg() has run, so a percent sign in them is not taken for a
    // marker.
    return database.Query<Manager>(QString("SELECT %1 FROM coaches %2").arg(columns, managerJoin) + clauses, values);
}

} // namespace tarnix
