/*
 * Checks the charts that rank cards by overall band and by ability. Choosing a ball or a sort key
 * refills the rows over several turns of the loop, so Ranked lets simulated time pass before it
 * reads them. The last test calls BestAbilities alone and needs no database.
 */
#include "search/rankings/PlayerCharts.h"

#include "search/tests/SearchFixture.h"
#include "shell/navigation/Controller.h"

namespace tarnix {
namespace {

using testing::ElementsAre;

class PlayerChartsTest : public SearchFixture {
protected:
    void AddRated(PlayerId id, int overall)
    {
        // Sets both ratings alike, so a band holds the same cards whichever of the two it reads.
        Add(id, [=](Player& card) { card.Overall = card.OverallPotential = overall; });
    }

    std::vector<PlayerId> Ranked()
    {
        loop.Skip(std::chrono::seconds(1));
        std::vector<PlayerId> ids;
        for (const RankedPlayers::Row& row : rows.Rows()) {
            ids.push_back(row.request.id);
        }
        return ids;
    }

    Controller controller;
    RankedPlayers rows {terms, urls, controller};
    PlayerCharts charts {loop, terms, players, localization, rows};
};

TEST_F(PlayerChartsTest, ABandHoldsTheVisibleStandardCardsFromItsLowerBound)
{
    // Each id equals its rating, and the ratings lie on both sides of each band edge. 39 and 109
    // belong to no band.
    for (const int overall : {39, 40, 69, 70, 74, 75, 79, 80, 84, 85, 108, 109}) {
        AddRated(overall, overall);
    }
    // These three would lead the top band by their 90, but one is hidden, one has position 0 and
    // one has the first id past the standard range.
    for (const PlayerId id : {PlayerId {200}, PlayerId {201}, standardIdLimit}) {
        AddRated(id, 90);
    }
    database.Execute("UPDATE `player export` SET HiddenPlayer = 1 WHERE PlayerID = 200");
    database.Execute("UPDATE `player export` SET RegisteredPosition = 0 WHERE PlayerID = 201");

    const std::vector<PlayerId> expected[] = {{108, 85}, {84, 80}, {79, 75}, {74, 70}, {69, 40}};
    for (int ball = 0; ball < 5; ++ball) {
        // The second choice comes while the rows of the first are still being added.
        charts.ball.Choose((ball + 1) % 5);
        charts.ball.Choose(ball);
        EXPECT_EQ(Ranked(), expected[ball]);
    }
}

TEST_F(PlayerChartsTest, AbilitiesRankAsNumbersHoweverTheyAreStored)
{
    for (const PlayerId id : {1, 2, 3}) {
        AddRated(id, 90);
    }
    // Mixes text and numbers in one column. Compared as text, '99' would come before '101'.
    database.Execute(
        "UPDATE `player export` SET MAXSpeed = CASE PlayerID WHEN 1 THEN '99' WHEN 2 THEN '101' ELSE 100 END");
    charts.sortOrder.Choose(15);
    EXPECT_THAT(Ranked(), ElementsAre(2, 3, 1));
}

TEST(BestAbilities, TiesKeepColumnOrderAndEngagementIsLeftOut)
{
    using enum Ability;
    Abilities abilities = TestCard(70).abilities;
    abilities[DefensiveEngagement] = 99;
    abilities[Stamina] = 90;
    abilities[Curl] = 80;
    // After 90 and 80 the remaining places are ties at 70, filled in column order. The 99 for
    // engagement must not appear.
    EXPECT_THAT(BestAbilities(abilities), ElementsAre(Stamina, Curl, OffensiveAwareness, BallControl, Dribbling));
}

} // namespace
} // namespace tarnix
