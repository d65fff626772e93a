/*
 * Ties the column names of query results to the fields of Team, League and Country, each through a
 * table that is built on first use and shared by later calls.
 */
#include "data/WorldRecords.h"

namespace tarnix {

const RecordMap<Team>& Team::Columns()
{
    // AddSlots changes the table in place instead of joining the chain, so a lambda finishes the
    // table before it becomes the const static.
    static const RecordMap<Team> all = [] {
        auto columns = RecordMap<Team>()
                           .Add("TeamId", &Team::TeamId)
                           .Add("Id2", &Team::Id2)
                           .Add("LeagueID2", &Team::LeagueID2)
                           .Add("Name", &Team::Name)
                           .Add("NameJapanese", &Team::NameJapanese)
                           .Add("National", &Team::National)
                           .Add("Country", &Team::Country)
                           .Add("Coach", &Team::Coach)
                           .Add("coachesName", &Team::coachesName)
                           .Add("JapName", &Team::JapName);
        AddSlots(columns, &Team::attacking, "F1");
        return columns;
    }();
    return all;
}

const RecordMap<League>& League::Columns()
{
    // IdCompetition is read as text here, although SimpleLeagueQuery::GetTeams takes the same
    // identifier as an int.
    static const auto columns = RecordMap<League>()
                                    .Add("LeagueID", &League::LeagueID)
                                    .Add("LeagueName", &League::LeagueName)
                                    .Add("IdCompetition", &League::IdCompetition);
    return columns;
}

const RecordMap<Country>& Country::Columns()
{
    static const auto columns
        = RecordMap<Country>().Add("CountryID", &Country::CountryID).Add("CountryName", &Country::CountryName);
    return columns;
}

} // namespace tarnix
