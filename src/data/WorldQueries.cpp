/*
 * Answers lookups and name suggestions about teams, leagues and countries with SQL on the caller's
 * DatabaseManager. The suggestion methods hand a select list and a name match to Suggest, which
 * adds the filter, the order and the limit. The other methods run statements of their own, and
 * GetTeamInfo combines several of them with SetFixtureParams. Nothing is cached between calls.
 */
#include "data/WorldQueries.h"

#include "data/NameMatch.h"

namespace tarnix {
namespace {

template<class Record>
std::vector<Record> Suggest(
    DatabaseManager& database, const QString& select, const NameMatch& match, const QString& order = {})
{
    // The first arg fills %1 to %3 in one pass; the second takes the lowest marker left, which is
    // %4 only while the inserted SQL has no such marker of its own.
    return database.Query<Record>(
        QString("SELECT DISTINCT %1 WHERE %2 %3 LIMIT %4").arg(select, match.test, order).arg(mostSuggestions),
        match.values);
}

NameMatch TeamNamed(const QString& text)
{
    return {{"Name", "AccentedName", "NameJapanese"}, text};
}

} // namespace

std::optional<TeamInfo> SimpleTeamQuery::GetTeamInfo(int id) const
{
    // These are inner joins, so a missing coach or formation row leaves no row at all.
    const auto team = dbManager.QueryFirst<Team>(
        "SELECT formations.*, coachesName, JapName, TeamId, Name, NameJapanese, Coach FROM teams "
        "JOIN coaches ON coaches.Id = Coach JOIN formations ON formationid = TeamId WHERE TeamId = ?",
        {id});
    if (!team) {
        return std::nullopt;
    }
    // Both player queries below append to this text, so it must end in a space.
    const QString cards
        = "SELECT PlayerID, Name, JapName, Overall, RegisteredPosition, PlayerType, Condition FROM `player export` ";
    return TeamInfo {*team,
        dbManager.Query<Player>(
            cards + "JOIN playerAssignments ON IdPlayer = PlayerID WHERE IdTeam = ? ORDER BY position", {id}),
        SetFixtureParams(id),
        dbManager.Query<Player>(
            cards + "WHERE Club = ? AND PlayerType IN (?, ?) ORDER BY RegisteredPosition DESC, Overall DESC",
            {id, CardType::Icon, CardType::Featured})};
}

FixtureParams SimpleTeamQuery::SetFixtureParams(int id) const
{
    // Without a row both identifiers are -1, not the 0 that a Team starts with.
    const auto row = dbManager.QueryFirst<Team>("SELECT Id2, LeagueID2 FROM IDTeam WHERE TeamId = ?", {id});
    return row ? FixtureParams {row->Id2, row->LeagueID2} : FixtureParams {};
}

std::optional<Team> SimpleTeamQuery::GetTeamNames(int id) const
{
    return dbManager.QueryFirst<Team>("SELECT TeamId, Name, NameJapanese FROM teams WHERE TeamId = ?", {id});
}

int SimpleTeamQuery::GetTeamIDFromAPI(int id) const
{
    // The reverse of SetFixtureParams: given a row with TeamId 45 and Id2 900, 900 yields 45.
    return dbManager.QueryValue<int>("SELECT TeamId FROM IDTeam WHERE Id2 = ?", {id}).value_or(0);
}

std::vector<Team> SimpleTeamQuery::AutoCompleteTeamNameSearch(const QString& searchString) const
{
    return Suggest<Team>(dbManager, "AccentedName, Name, NameJapanese, TeamId FROM teams", TeamNamed(searchString));
}

std::vector<Team> SimpleTeamQuery::AutoCompleteSearchScreenTeamName(const QString& searchString) const
{
    // TeamId orders the rows but is not selected, so teams that share both names merge into one
    // suggestion and the caller gets no identifier.
    return Suggest<Team>(dbManager, "Name, AccentedName FROM teams", TeamNamed(searchString), "ORDER BY TeamId DESC");
}

std::vector<Team> SimpleLeagueQuery::GetTeams(int leagueID) const
{
    // The argument is matched with what League holds as IdCompetition, not with League::LeagueID.
    // DISTINCT keeps a team single when the joins yield it twice.
    return dbManager.Query<Team>("SELECT DISTINCT Name, TeamId FROM teams JOIN CompetitionEntry USING (TeamId) "
                                 "JOIN Regulation ON IdCompetition = CompetitionEntry.LeagueID WHERE "
                                 "CompetitionEntry.LeagueID = ? ORDER BY Name",
        {leagueID});
}

std::vector<League> SimpleLeagueQuery::AutoCompleteLeagueNameSearch(const QString& searchString) const
{
    return Suggest<League>(dbManager, "LeagueName, IdCompetition FROM Regulation",
        {{"LeagueName", "LeagueNameAccented"}, searchString}, "ORDER BY IdCompetition DESC");
}

std::vector<Country> SimpleCountryQuery::AutoCompleteCountryNameSearch(const QString& searchString) const
{
    return Suggest<Country>(dbManager, "CountryName, CountryID FROM CountryBin", {{"CountryName"}, searchString},
        "ORDER BY CountryID DESC");
}

} // namespace tarnix
