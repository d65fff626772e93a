/*
 * Checks how a player's season statistics turn into ratings, totals, paired text lines and a
 * screen. Ratings are first read from decimal text and averaged on their own. The constant reply
 * is then read into a season whose totals and lines are compared, and the same reply goes to the
 * screen, followed by a second player and a reply without players. The average expected of the
 * season rests on the rounding checked in the first test.
 */
#include "teams_real_life/football/RLPlayerFocusScreen.h"
#include "teams_real_life/football/internal/SeasonRating.h"
#include "teams_real_life/tests/FootballFixture.h"

namespace tarnix {
namespace {

TEST(SeasonStatsTest, RatingsAreExactDecimalsRoundedToEven)
{
    // Each case holds the text, the appearances, the rating times the appearances as a whole
    // number, and the rating in tenths. Halves go to the even neighbour: 6.5 times 3 is 19.5 and
    // gives 20, 6.5 times 1 gives 6, and 6.35 is 63.5 tenths and gives 64.
    const std::tuple<QString, int, long long, long long> cases[] = {
        {"7.050000", 20, 141, 70},
        {"6.5", 3, 20, 65},
        {"6.5", 1, 6, 65},
        {"7.5", 1, 8, 75},
        {"6.250000", 2, 12, 62},
        {"6.350000", 2, 13, 64},
        {"7", 2, 14, 70},
    };
    for (const auto& [text, appearances, weighted, tenths] : cases) {
        const ExactRating rating = ExactRating::Read(text).value();
        EXPECT_EQ(rating.Weighted(appearances), weighted) << text.toStdString();
        EXPECT_EQ(rating.Tenths(), tenths) << text.toStdString();
    }
    // A decimal comma, a word, a second point or an exponent gives no rating at all, not the part
    // before it.
    for (const char* unreadable : {"", "7,1", "seven", "7.0.1", "1e3"}) {
        EXPECT_FALSE(ExactRating::Read(unreadable)) << unreadable;
    }
    // The arguments are the weighted sum and the appearances: 161 / 23 is 7.0, or 70 tenths.
    // Without appearances the result is 0, so nothing is divided by zero.
    EXPECT_EQ(AverageTenths(161, 23), 70);
    EXPECT_EQ(AverageTenths(142, 20), 71);
    EXPECT_EQ(AverageTenths(5, 0), 0);
    EXPECT_EQ(ShortestDecimal(70), "7");
    EXPECT_EQ(ShortestDecimal(71), "7.1");
}

// The three entries differ in shape: the season is a number, a string or absent, and the rating is
// text or null. Both the last name and the first league's name contain markup.
constexpr auto twoCompetitions = R"({"response": [{"player": {"firstname": "Tor", "lastname": "<b>Halvorsen</b>",
    "age": 24, "birth": {"date": "2000-02-29"}, "injured": false}, "statistics": [
    {"team": {"name": "Rovers"}, "league": {"name": "Coastal <img src=x>", "country": "Norway", "season": 2024},
     "games": {"appearences": 20, "lineups": 18, "minutes": 1600, "position": "Goalkeeper", "rating": "7.050000"},
     "goals": {"total": 0, "conceded": 21, "assists": 1, "saves": 40}, "cards": {"yellow": 2, "red": 0},
     "penalty": {"won": null, "commited": 1, "saved": null}},
    {"league": {"name": "Cup", "season": "2023-2024"}, "games": {"appearences": 3, "rating": "6.5"},
     "goals": {"total": 2, "assists": null, "saves": null}, "cards": {"yellow": 1, "red": 1}},
    {"league": {"name": "Friendlies"}, "games": {"appearences": 2, "rating": null}, "goals": {"total": 1}}]}]})";

TEST(SeasonStatsTest, ASeasonHasItsTotalsAndSixtyTwoPairedLinesPerCompetition)
{
    const season::PlayerStats stats = season::Read(twoCompetitions).response.at(0);
    const PlayerSeason season = SeasonOf(stats, {QColor(0xC6, 0xF2, 0x4E), QColor(0x93, 0xA0, 0xB8, 0x80)});
    // The title and details keep the name's markup as it came; only the league's name is escaped
    // below, because it stands inside the label's own tags.
    EXPECT_EQ(season.title, "Tor <b>Halvorsen</b>");
    EXPECT_EQ(season.details, QStringList({"Tor", "<b>Halvorsen</b>", "24", "2000-02-29", "False"}));
    // The weighted ratings are 141 for 20 appearances and 20 for 3, and 161 / 23 gives 7.0. The
    // friendlies have no rating and stay out of the divisor: 161 / 25 would give 6.4.
    EXPECT_EQ(season.averageRating, 70);
    EXPECT_EQ(season.totalGoals, 3);
    EXPECT_EQ(season.totalAssists, 1);
    // Here the friendlies do count: 20 + 3 + 2.
    EXPECT_EQ(season.totalAppearances, 25);
    EXPECT_EQ(season.totalYellowCards, 3);
    EXPECT_EQ(season.totalRedCards, 1);

    ASSERT_EQ(season.blocks.size(), 3);
    const SeasonBlock& league = season.blocks[0];
    ASSERT_EQ(league.labels.size(), 62);
    ASSERT_EQ(league.values.size(), 62);
    // Alpha comes first in these colours: ff for the one made without an alpha, 80 for the other.
    EXPECT_EQ(league.labels[0], "<b><span style=\"color:#ffc6f24e\">Coastal &lt;img src=x&gt;</span></b>");
    EXPECT_EQ(league.labels[6], "<span style=\"color:#8093a0b8\">Games</span>");
    const std::pair<int, QStringList> lines[] = {
        {1, {"", ""}},
        {2, {"Team: ", "Rovers"}},
        {4, {"Season: ", "2024"}},
        {5, {"", ""}},
        // 7.05 lies halfway and goes to the even 7.0.
        {11, {"Rating: ", "7"}},
        {26, {"Saves: ", "40"}},
        {55, {"", ""}},
        {56, {"Penalty</span>", ""}},
        {57, {"Won: ", ""}},
        {58, {"Committed: ", "1"}},
        {61, {"Saved: ", ""}},
    };
    for (const auto& [line, texts] : lines) {
        // Every string ends with an empty one, so endsWith would prove nothing for a line without
        // label text; its label must itself be empty.
        EXPECT_TRUE(texts[0].isEmpty() ? league.labels[line].isEmpty() : league.labels[line].endsWith(texts[0]))
            << line << ' ' << league.labels[line].toStdString();
        EXPECT_EQ(league.values[line], texts[1]) << line;
    }
    EXPECT_EQ(season.blocks[1].values[4], "2023-2024");
    EXPECT_EQ(season.blocks[1].values[26], "");
    // A null rating is shown as 0.
    EXPECT_EQ(season.blocks[2].values[11], "0");
    EXPECT_EQ(league.sections.size(), 12);
    EXPECT_EQ(league.sections[1].rows.size(), 5);
}

TEST(SeasonStatsTest, ASecondPlayerReplacesTheFirstAndNoneFoundKeepsHim)
{
    LogCapture log;
    FrameLoop loop;
    NotificationController toast(loop);
    RLPlayerFocusScreen screen(toast, {Qt::green, Qt::gray});
    ASSERT_TRUE(screen.ShowRLPlayerStatsFocusScreen(twoCompetitions));
    EXPECT_EQ(screen.Blocks()->Count(), 3);
    ASSERT_TRUE(screen.ShowRLPlayerStatsFocusScreen(R"({"response": [{"player": {"firstname": "Ann",
        "injured": true}, "statistics": [{"league": {"name": "Only"}}]}]})"));
    EXPECT_EQ(screen.Blocks()->Count(), 1);
    EXPECT_EQ(screen.Season().details.last(), "True");
    // A reply without players still returns true: the message is shown and Ann stays. Her title
    // ends with a space because her reply had no last name.
    EXPECT_TRUE(screen.ShowRLPlayerStatsFocusScreen(R"({"response": []})"));
    EXPECT_EQ(toast.Text(), "Player not found");
    EXPECT_EQ(screen.Title(), "Ann ");
}

} // namespace
} // namespace tarnix
