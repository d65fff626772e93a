/*
 * Checks how match details turn into display values: event icons and rows, statistic shares and
 * names, and line-ups placed by their grid. The first three tests call the conversion functions
 * with hand-built bodies. The last drives the controller with JSON, through view switches and
 * through repeated, broken and empty answers.
 */
#include "teams_real_life/football/FixtureEventsFocusScreen.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FixtureInfoFocusScreen.h"
#include "teams_real_life/football/FixtureLineupsFocusScreen.h"
#include "teams_real_life/tests/FootballFixture.h"

namespace tarnix {
namespace {

using testing::ElementsAre;

TEST(FixtureDetailTest, EventsShowTheirKindAndSide)
{
    // Both texts count, and so does their case: "Second Yellow card" has its icon while "Second
    // yellow card" falls to NotSure, as does "goal" in lower case.
    const std::tuple<QString, QString, EventIcon> icons[] = {
        {"Goal", "Penalty", EventIcon::Goal},
        {"Var", "Goal cancelled", EventIcon::VarGoalCancelled},
        {"Var", "Penalty confirmed", EventIcon::VarPenalty},
        {"Var", "Card upgrade", EventIcon::NotSure},
        {"Card", "Yellow Card", EventIcon::YellowCard},
        {"Card", "Second Yellow card", EventIcon::SecondYellowCard},
        {"Card", "Second yellow card", EventIcon::NotSure},
        {"Card", "Red Card", EventIcon::RedCard},
        {"subst", "Substitution 2", EventIcon::Sub},
        {"goal", "Normal Goal", EventIcon::NotSure},
    };
    for (const auto& [type, detail, icon] : icons) {
        EXPECT_EQ(IconOf(type, detail), icon) << type.toStdString() << ' ' << detail.toStdString();
    }
    events::Root body;
    // The second event carries the text "null" as its other player, which must come out as an
    // empty name.
    body.response = {
        {{45}, {7}, {"Dahl"}, {"Berg"}, "Goal", "Normal Goal"}, {{80}, {8}, {"Lund"}, {"null"}, "Card", "Yellow Card"}};
    // Club 7 is the side asked for, so its goal has the side flag set and club 8's card has not.
    // The last flag is set for the goal but not for the card.
    EXPECT_THAT(EventRows(body, 7),
        ElementsAre(FixtureEventObject {"45'", "Dahl", true, "Berg", EventIcon::Goal, true},
            FixtureEventObject {"80'", "Lund", false, "", EventIcon::YellowCard, false}));
}

TEST(FixtureDetailTest, StatisticsShowTheirValuesAsSentAndShareTheBar)
{
    // The share is home / (home + away): 1.75 and 0.25 give 0.875. Text that is not a number
    // counts and shows as 0, and when both sides are 0 the bar is split evenly instead of dividing
    // by zero.
    struct Case {
        QString home, away;
        QString homeText, awayText;
        double share;
    };
    const Case cases[] = {
        {"0", "0", "0", "0", 0.5},
        {"60%", "40%", "60%", "40%", 0.6},
        {"5", "", "5", "0", 1},
        {"1.75", "0.25", "1.75", "0.25", 0.875},
        {"n/a", "3", "0", "3", 0},
        {"", "", "0", "0", 0.5},
    };
    for (const Case& c : cases) {
        const MatchStat stat = MatchStat::SetMatchStat("x", c.home, c.away);
        EXPECT_EQ(stat.homeText, c.homeText);
        EXPECT_EQ(stat.awayText, c.awayText);
        EXPECT_DOUBLE_EQ(stat.share, c.share) << c.home.toStdString() << ' ' << c.away.toStdString();
    }
    // Every name the service sends has its term; one that is not known is tidied, never shown raw.
    const std::pair<QString, QString> names[] = {
        {"Passes %", "Passes %"},
        {"Unheard Of", "Unheard Of"},
        {"Shots insidebox", "Shots inside the box"},
        {"Shots outsidebox", "Shots outside the box"},
        {"Total passes", "Total Passes"},
        {"Passes accurate", "Accurate Passes"},
        {"expected_goals", "Expected Goals"},
        {"goals_prevented", "Goals Prevented"},
        {"big_chances_created", "Big chances created"},
        {"_", ""},
    };
    for (const auto& [type, shown] : names) {
        EXPECT_EQ(StatisticName(type), shown) << type.toStdString();
    }

    // Paired by position; an away list that is shorter, or missing, reads as "0".
    statistics::Root body;
    // The home side has two statistics and the away side one, so row 1 has no away partner.
    body.response = {{{{"Shots on Goal", "4"}, {"Fouls", "12"}}}, {{{"Shots on Goal", "2"}}}};
    std::vector<MatchStat> rows = MatchStats(body);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].awayText, "0");
    body.response.pop_back();
    EXPECT_EQ(MatchStats(body)[0].awayText, "0");
    body.response.clear();
    EXPECT_TRUE(MatchStats(body).empty());
}

TEST(FixtureDetailTest, StartersStandInTheRowsOfTheirGridAndNobodyIsLost)
{
    // The grid text leads with the line, counted from 1, so "4:2" stands in rows[3].
    const auto starter = [](const char* name, const char* number, const char* grid) {
        return lineups::Entry {{name, number, {}, grid}};
    };
    lineups::Root body;
    body.response.push_back({.team = {{{"", "ffffff", "c8102e", ""}}},
        .formation = "4-4-2",
        .startXI = {starter("Striker", "9", "4:2"), starter("Keeper", "1", "1:1"), starter("Back", "x", "2:1"),
            starter("Unknown", "7", ""), starter("Zero", "8", "0:1")},
        .substitutes = {{{"Sub One"}}, {{"Sub Two"}}}});
    const std::array<LineupSide, 2> sides = LineupSides(body);
    const LineupSide& home = sides[0];
    EXPECT_EQ(home.formation, "4-4-2");
    ASSERT_EQ(home.rows.size(), 5);
    EXPECT_EQ(home.rows[0].at(0).nameText, "Keeper");
    EXPECT_EQ(home.rows[0].at(0).shirtColor, QColor(0xc8, 0x10, 0x2e));
    EXPECT_EQ(home.rows[0].at(0).numberColor, QColor(Qt::white));
    // The number "x" does not read as one and leaves the text blank.
    EXPECT_EQ(home.rows[1].at(0).numberText, "");
    EXPECT_TRUE(home.rows[2].empty());
    EXPECT_EQ(home.rows[3].at(0).nameText, "Striker");
    EXPECT_EQ(home.rows[4].size(), 2);
    EXPECT_EQ(home.substitutes, QStringList({"Sub One", "Sub Two"}));
    // A side that the body lacks is empty; colours that do not read fall back.
    EXPECT_TRUE(sides[1].rows.empty());
    EXPECT_EQ(sides[1].formation, "");
    // The view places each starter by his line and his slot in it.
    LineupSideView view;
    view.Show(home);
    EXPECT_EQ(view.Lines(), 5);
    EXPECT_EQ(view.Substitutes(), "Sub One\nSub Two");
    ASSERT_EQ(view.Markers()->Count(), 5);
    EXPECT_EQ(Field(*view.Markers(), 0, "name"), "Keeper");
    EXPECT_EQ(Field(*view.Markers(), 0, "shirtColor"), "#c8102e");
    EXPECT_EQ(Field(*view.Markers(), 2, "line"), 3);
    EXPECT_EQ(Field(*view.Markers(), 4, "slot"), 1);
    EXPECT_EQ(Field(*view.Markers(), 4, "lineSize"), 2);
    body.response[0].team.colors.player = {"", "zz", "", ""};
    EXPECT_EQ(LineupSides(body)[0].rows[0][0].shirtColor, QColor::fromRgbF(0.5, 0.5, 0.5));
    EXPECT_EQ(LineupSides(body)[0].rows[0][0].numberColor, QColor(Qt::black));
}

class FixtureViewTest : public FootballFixture {
protected:
    // Stands before detail, as members are constructed in order and detail takes it in its
    // constructor.
    LoadingIndicator listLoading;
    FixtureInfoController detail {loop, client, toast, listLoading};
};

TEST_F(FixtureViewTest, TheSwitcherKnowsThreeViewsAndEveryViewReplacesItsRows)
{
    detail.ScreenSwitcher(FixtureInfoController::StatisticsView);
    // 0 and 4 lie outside the three views and are ignored, leaving the statistics shown.
    detail.ScreenSwitcher(0);
    detail.ScreenSwitcher(4);
    EXPECT_EQ(detail.Screen(), FixtureInfoController::StatisticsView);
    detail.SetTeamsAndScoreHeader("Rovers", "Athletic", "2", "1");
    EXPECT_EQ(detail.Score(), "2 - 1");

    const QByteArray events = R"({"response": [{"time": {"elapsed": 3}, "type": "Goal"}]})";
    ASSERT_TRUE(detail.Events()->ShowFixtureEventsFocusScreen(events));
    // The second answer must replace the first, so that one event remains instead of two.
    ASSERT_TRUE(detail.Events()->ShowFixtureEventsFocusScreen(events));
    EXPECT_EQ(detail.Events()->Events().size(), 1);
    EXPECT_EQ(detail.Screen(), FixtureInfoController::EventsView);
    // Broken JSON returns false and raises the toast but keeps the rows. An empty body counts as
    // success and keeps them as well.
    EXPECT_FALSE(detail.Events()->ShowFixtureEventsFocusScreen("{\"response\": [}"));
    EXPECT_EQ(detail.Events()->Events().size(), 1);
    EXPECT_EQ(toast.Text(), "Network Error");
    EXPECT_TRUE(detail.Events()->ShowFixtureEventsFocusScreen({}));
    EXPECT_EQ(detail.Events()->Events().size(), 1);
    // A view serves each field under its own name.
    RecordRows& rows = *detail.Events()->Rows();
    EXPECT_EQ(Field(rows, 0, "minute"), "3'");
    EXPECT_EQ(Field(rows, 0, "icon"), "goal");
    EXPECT_EQ(Field(rows, 0, "strong"), true);
    EXPECT_FALSE(Field(rows, 0, "player").isValid());
}

} // namespace
} // namespace tarnix
