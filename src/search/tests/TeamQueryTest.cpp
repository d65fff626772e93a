/*
 * Checks the team queries on a handful of rows for team 9: its manager, formation, squad, fixture
 * numbers and competition.
 */
#include "data/WorldQueries.h"
#include "search/tests/SearchFixture.h"

namespace tarnix {
namespace {

using Ids = std::vector<PlayerId>;

class TeamQueryTest : public SearchFixture { };

TEST_F(TeamQueryTest, ATeamNeedsItsManagerAndFormationAndListsItsSquadInOrder)
{
    Add(1);
    Add(2);
    // Card 3 names the club itself but has no assignment, so it belongs with the other cards and
    // not in the squad.
    Add(3, [](Player& card) {
        card.Club = 9;
        card.PlayerType = CardType::Icon;
    });
    for (const char* rows :
        {"teams (TeamId, Name, Coach) VALUES (9, 'Rovers', 4)", "coaches (Id, coachesName) VALUES (4, 'Berg')",
            "playerAssignments VALUES (1, 9, 1), (2, 9, 0)", "IDTeam VALUES (9, 33, 44)",
            "CompetitionEntry VALUES (9, 5), (9, 5)", "Regulation (IdCompetition) VALUES (5)"}) {
        database.Execute(QString("INSERT INTO ") + rows);
    }
    const SimpleTeamQuery teams {database};
    // Everything but the formation is there, and the team must still count as missing.
    EXPECT_FALSE(teams.GetTeamInfo(9));
    database.Execute("INSERT INTO formations (formationid) VALUES (9)");
    const TeamInfo info = teams.GetTeamInfo(9).value();
    EXPECT_EQ(info.team.coachesName, "Berg");
    EXPECT_EQ(
        Ids({info.squad.at(0).PlayerID, info.squad.at(1).PlayerID, info.otherCards.at(0).PlayerID}), Ids({2, 1, 3}));
    EXPECT_EQ(info.fixtureParams, FixtureParams({33, 44}));
    // A team without a row gets -1 for both numbers.
    EXPECT_EQ(teams.SetFixtureParams(8), FixtureParams({-1, -1}));
    EXPECT_EQ(teams.GetTeamIDFromAPI(33), 9);
    // The team was entered twice in the competition but may be listed only once.
    EXPECT_EQ(SimpleLeagueQuery {database}.GetTeams(5).size(), 1);
}

} // namespace
} // namespace tarnix
