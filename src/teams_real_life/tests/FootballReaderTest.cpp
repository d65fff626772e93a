/*
 * Follows a body of the football service from raw JSON to plain records. The first test reads
 * single members through the football_json helpers, which fall back to a default where a value
 * does not fit. The others hand over whole bodies, which are either refused with FootballBodyError
 * or read into records with their gaps filled. LogCapture is set up before the reading, as some
 * dropped values show only in the log.
 */
#include "support/LogCapture.h"
#include "teams_real_life/football/FootballJson.h"
#include "teams_real_life/football/FootballRecords.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

TEST(FootballReaderTest, ReadsEachMemberByTheRulesOrGivesItsDefault)
{
    LogCapture log;
    namespace fj = football_json;
    const FootballJson values = FootballJson::parse(R"({"int": 7, "text": "12", "spaced": " 5 ", "plus": "+3",
        "wide": 4294967296, "negative": -2147483648, "float": 2.0, "half": 2.5, "word": "ten", "empty": "",
        "null": null, "true": true, "list": [1], "object": {"a": 1}, "decimal": 0.85, "big": 12345678901,
        "lines": "Two\nLines\u0007\u2028End"})");
    // Text counts as a figure, even with blanks or a plus sign, and so does 2.0, which is whole.
    // The rest gives 0, as a missing member does, so a caller of Int cannot tell them from a real
    // 0.
    const std::pair<const char*, int> ints[] = {{"int", 7}, {"text", 12}, {"spaced", 5}, {"plus", 3}, {"wide", 0},
        {"negative", -2147483648}, {"float", 2}, {"half", 0}, {"word", 0}, {"empty", 0}, {"null", 0}, {"true", 0},
        {"list", 0}, {"object", 0}, {"missing", 0}};
    for (const auto& [key, expected] : ints) {
        EXPECT_EQ(fj::Int(values, key), expected) << key;
    }
    // Cutting 4294967296, which is 2 to the power of 32, down to 32 bits would give 0 as well.
    // Only the log line tells that the figure was refused and not cut.
    EXPECT_TRUE(log.Contains("The figure 4294967296 is no whole number of 32 bits"));
    EXPECT_TRUE(log.Contains("The figure \"ten\" is no whole number of 32 bits"));
    EXPECT_FALSE(log.Contains("\"\""));

    // Figures keep their digits, so 12345678901 survives as text though it is too wide for an int.
    // The line feed, the bell and the line separator each become one blank, hence the two before
    // End.
    const std::pair<const char*, QString> texts[]
        = {{"int", "7"}, {"text", "12"}, {"decimal", "0.85"}, {"big", "12345678901"}, {"lines", "Two Lines  End"},
            {"null", ""}, {"true", ""}, {"object", ""}, {"missing", ""}};
    for (const auto& [key, expected] : texts) {
        EXPECT_EQ(fj::Text(values, key), expected) << key;
    }
    EXPECT_TRUE(fj::Bool(values, "true"));
    EXPECT_FALSE(fj::Bool(values, "int"));
    EXPECT_EQ(fj::IntOrNull(fj::Member(values, "null")), std::nullopt);
    EXPECT_EQ(fj::IntOrNull(fj::Member(values, "text")), 12);
    EXPECT_EQ(fj::Member(values["int"], "x"), FootballJson());
    EXPECT_THAT(fj::List(values, "object", [](const FootballJson& v) { return fj::Int(v); }), testing::IsEmpty());
}

TEST(FootballReaderTest, RefusesBodiesThatCannotBeReadBeforeBuildingAnything)
{
    const auto nested = [](int depth) {
        // The outer object is the first level, so nested(32) is one object around 31 arrays. That
        // is the deepest body accepted; nested(33) is refused.
        return QByteArray("{\"a\":") + QByteArray("[").repeated(depth - 1) + QByteArray("]").repeated(depth - 1) + "}";
    };
    EXPECT_NO_THROW((void)ParseFootballBody(nested(32)));
    // Brackets inside a text, escaped quotes included, do not count.
    EXPECT_NO_THROW((void)ParseFootballBody("{\"a\": \"\\\"" + QByteArray("[").repeated(40) + "\"}"));
    // The text alone has the largest size allowed, and the 9 characters around it push the body
    // over the limit.
    QByteArray huge = "{\"a\": \"" + QByteArray(largestFootballBody, 'x') + "\"}";
    // An array and a bare text are valid JSON, yet refused: the outermost value must be an object.
    const QByteArray refused[]
        = {"", "<html>Bad Gateway</html>", "[]", "\"text\"", "{\"response\": [", nested(33), huge};
    for (const QByteArray& body : refused) {
        EXPECT_THROW((void)fixtures::Read(body), FootballBodyError) << body.left(60).toStdString();
    }
}

TEST(FootballReaderTest, AnErrorOfTheServiceCountsAsAnEmptyAnswer)
{
    LogCapture log;
    // The response does hold a match, so the empty result shows that a filled errors member
    // outweighs it.
    const QByteArray body = R"({"errors": {"rateLimit": "Too many requests"}, "response": [{"fixture": {"id": 1}}]})";
    EXPECT_TRUE(fixtures::Read(body).response.empty());
    EXPECT_TRUE(log.Contains(R"(The football service reports: {"rateLimit":"Too many requests"})"));
    // An empty errors array is no error, and an empty object in the response still makes a record
    // of defaults.
    EXPECT_EQ(fixtures::Read(R"({"errors": [], "response": [{}]})").response.size(), 1);
}

TEST(FootballReaderTest, ReadsTheBodiesAsTheServiceSendsThem)
{
    const fixtures::Root matches = fixtures::Read(R"({"response": [
        {"fixture": {"id": 9, "date": "2025-03-01T15:00:00+00:00", "status": {"long": "Match Finished", "elapsed": 90}},
         "league": {"name": "Coastal League", "season": 2024}, "teams": {"home": {"id": 33, "name": "Rovers",
         "winner": true}, "away": {"id": "34", "name": "Athletic"}}, "goals": {"home": 2, "away": null}, "extra": [1]},
        "not a match"]})");
    // The text in the array is no object but keeps its place as a record of defaults, hence two
    // matches and the id 0 below.
    ASSERT_EQ(matches.response.size(), 2);
    const fixtures::Response& match = matches.response[0];
    EXPECT_EQ(match.fixture.id, 9);
    EXPECT_EQ(match.fixture.status.long_, "Match Finished");
    EXPECT_EQ(match.teams.away.id, 34);
    EXPECT_EQ(match.goals.home, 2);
    EXPECT_EQ(match.goals.away, std::nullopt);
    EXPECT_EQ(matches.response[1].fixture.id, 0);

    const lineups::Root lineup = lineups::Read(R"({"response": [{"formation": "4-3-3", "team": {"colors":
        {"player": {"primary": "ff0000", "number": "ffffff"}}}, "startXI": [{"player": {"name": "A", "number": 1,
        "grid": "1:1"}}], "substitutes": [{"player": {"name": "B", "grid": null}}]}]})");
    EXPECT_EQ(lineup.response.at(0).startXI.at(0).player.number, "1");
    EXPECT_EQ(lineup.response.at(0).team.colors.player.primary, "ff0000");
    EXPECT_EQ(lineup.response.at(0).substitutes.at(0).player.name, "B");

    const standings::Rootobject table = standings::Read(R"({"response": [{"league": {"name": "L", "standings":
        [[{"rank": 1, "team": {"id": 5, "name": "X"}, "all": {"played": 3, "goals": {"for": 4, "against": "2"}},
        "home": {"played": 2}}], "broken", [{}]]}}]})");
    const auto& groups = table.response.at(0).league.standings;
    // A group that is no array becomes an empty one instead of being left out, so the groups after
    // it keep their index.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].at(0).all.goals.for_, 4);
    EXPECT_EQ(groups[0].at(0).all.goals.against, 2);
    EXPECT_TRUE(groups[1].empty());

    const season::PlayerList players = season::Read(R"({"response": [{"player": {"firstname": "Tor", "age": 24,
        "injured": false, "birth": {"date": "2000-02-29"}}, "statistics": [{"league": {"season": "2023-2024"},
        "games": {"rating": "7.050000", "appearences": 20}, "goals": {"saves": 40}, "penalty": {"won": null}}]}]})");
    const season::Statistics& competition = players.response.at(0).statistics.at(0);
    EXPECT_EQ(competition.league.season, "2023-2024");
    EXPECT_EQ(competition.games.rating, "7.050000");
    EXPECT_EQ(competition.goals.saves, "40");
    EXPECT_EQ(competition.penalty.won, "");
}

} // namespace
} // namespace tarnix
