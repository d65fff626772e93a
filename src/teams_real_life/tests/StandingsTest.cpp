/*
 * Checks how league standings become table rows and how the screen answers a click on them. The
 * first test passes built groups straight to the row function and looks at headers, numbering,
 * highlighting and weight. The second feeds replies to the screen, follows the signal that asks
 * for a club, and ends with a reply that has no table.
 */
#include "teams_real_life/football/FixtureFocusScreen.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/RLFixtureRequests.h"
#include "teams_real_life/football/StandingsFocusScreen.h"
#include "teams_real_life/tests/FootballFixture.h"

namespace tarnix {
namespace {

// Builds one league with two groups of four clubs, whose ids run on from 1 to 8, and a third group
// without rows. No rank is set, so the numbers in the first column must come from the rows'
// places.
standings::Rootobject TwoGroups()
{
    standings::Rootobject body {{{{"Cup", {}}}}};
    int id = 1;
    for (const char* group : {"Group A", "Group B"}) {
        std::vector<standings::Standing>& rows = body.response[0].league.standings.emplace_back();
        for (int row = 0; row < 4; ++row, ++id) {
            rows.push_back({.team = {id, QString("Team %1").arg(id)},
                .points = 10 - row,
                .goalsDiff = 3 - 2 * row,
                .group = group,
                .all = {3, 2, 1, 0, {7, 4}}});
        }
    }
    body.response[0].league.standings.emplace_back();
    return body;
}

TEST(StandingsTest, EveryGroupCountsFromOneUnderItsHeader)
{
    const std::vector<LeagueStandingsObject> rows = StandingRows(TwoGroups(), 6);
    // Two groups make 2 * (1 + 4) rows; the empty third group adds no header.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows[0].header);
    EXPECT_EQ(rows[0].cells[1], "Group A");
    EXPECT_TRUE(rows[5].header);
    // Team 5 is the first of the second group, so its number is 1 again, and the odd and even
    // shading restarts with it.
    EXPECT_EQ(rows[6].cells, (std::array<QString, 10> {"1", "Team 5", "3", "2", "1", "0", "7", "4", "3", "10"}));
    EXPECT_TRUE(rows[6].odd);
    EXPECT_FALSE(rows[7].odd);
    EXPECT_EQ(std::ranges::count(rows, true, &LeagueStandingsObject::highlighted), 1);
    EXPECT_TRUE(rows[7].highlighted);
    for (const int none : {0, -1}) {
        EXPECT_EQ(std::ranges::count(StandingRows(TwoGroups(), none), true, &LeagueStandingsObject::highlighted), 0);
    }
    // Once a club is asked for, every other row is plain, points included; without one the rows keep their weight.
    const auto plain = [](int teamID) {
        return std::ranges::count_if(StandingRows(TwoGroups(), teamID),
            [](const LeagueStandingsObject& row) { return !row.header && row.plain; });
    };
    // Club 6 is highlighted and the other seven rows are plain. With -1 all eight are plain though
    // none is highlighted; only 0 stands for no club asked for.
    EXPECT_EQ(plain(rows[7].teamID), 7);
    EXPECT_EQ(plain(-1), 8);
    EXPECT_EQ(plain(0), 0);
}

// Members are built in the order they are declared, and each controller takes ones declared above
// it, so this order must stay.
class StandingsScreenTest : public FootballFixture {
protected:
    LoadingIndicator listLoading;
    LoadingIndicator teamLoading;
    FixtureInfoController detail {loop, client, toast, listLoading};
    FixtureFocusScreen list {detail, toast, listLoading, TestZone()};
    RLFixtureRequests fixtures {loop, client, list, teamLoading};
    StandingsFocusScreen screen {toast, fixtures};
};

TEST_F(StandingsScreenTest, ARowAsksForItsClubAndAnEmptyTableSaysNotFound)
{
    std::vector<int> wanted;
    QObject::connect(&screen, &StandingsFocusScreen::teamInfoWanted, [&](int id) { wanted.push_back(id); });
    ASSERT_TRUE(screen.ShowStandingsFocusScreen(R"({"response": [{"league": {"name": "L", "standings": [[
        {"team": {"id": 33, "name": "Rovers"}}, {"team": {"id": null, "name": "Unknown"}}]]}}]})",
        39, 33));
    // Row 0 is the header, row 2 has a null id and row 9 is past the end; only row 1 may emit its
    // club.
    screen.SearchTeamButton(0);
    screen.SearchTeamButton(1);
    screen.SearchTeamButton(2);
    screen.SearchTeamButton(9);
    EXPECT_EQ(wanted, std::vector<int>({33}));
    RecordRows& rows = *screen.Rows();
    EXPECT_EQ(Field(rows, 1, "team"), "Rovers");
    EXPECT_EQ(Field(rows, 1, "highlighted"), true);
    EXPECT_EQ(Field(rows, 2, "plain"), true);
    EXPECT_EQ(Field(rows, 2, "points"), "0");
    EXPECT_TRUE(log.Contains("TEAM NOT FOUND"));

    // An empty reply also returns true. It clears the former rows and still takes over the new
    // league id.
    ASSERT_TRUE(screen.ShowStandingsFocusScreen(R"({"response": []})", 40, 0));
    EXPECT_EQ(toast.Text(), "Not Found!");
    EXPECT_TRUE(screen.Standings().empty());
    EXPECT_EQ(screen.LeagueID(), 40);
}

} // namespace
} // namespace tarnix
