/*
 * Checks the football requests from the text of a query to the screen that shows the answer. The
 * first tests call plain functions for addresses, search names and seasons. The rest script
 * answers on a loopback server, start a request and run the frame loop until it has ended. A
 * script is keyed by path and query together, and the dates in it follow from the fixture's fixed
 * clock. The counts of opened screens and of requests add up over a whole test, so its steps
 * depend on those before them.
 */
#include "teams_real_life/football/FixtureFocusScreen.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/RLFixtureRequests.h"
#include "teams_real_life/football/RLPlayerFocusScreen.h"
#include "teams_real_life/football/RLPlayerRequests.h"
#include "teams_real_life/football/RLStandings.h"
#include "teams_real_life/football/StandingsFocusScreen.h"
#include "teams_real_life/tests/FootballFixture.h"

#include <chrono>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Transfer = LoopbackServer::Answer::Transfer;

TEST(FootballRequestsTest, EveryQueryHasItsAddress)
{
    // The three seasons differ so that a query taking the wrong one shows in its address.
    const FootballSettings settings {.fixturesSeason = 2024,
        .standingsSeason = 2023,
        .playerSeason = 2022,
        .league = 39,
        .live = "all",
        .next = "5",
        .last = "3",
        .liveLeagues = "39-140"};
    // The search text is already percent-encoded and goes into the address unchanged; encoding it
    // again would turn %2B into %252B.
    const QueryValues values {.team = -1, .league = 61, .fixture = 1035037, .search = "Abc%2BDe"};
    using Q = FootballQuery;
    // From 1 March 2025 the team window reaches 62 days either way, to 29 December and 2 May. The
    // window of a single league is narrower, with 7 days back and 31 ahead. Live takes its leagues
    // from liveLeagues, 39-140, and not from league.
    const std::pair<Q, const char*> table[] = {
        {Q::TeamWindow, "/tarnix21?team=-1&season=2024&from=2024-12-29&to=2025-05-02"},
        {Q::LeagueWindow, "/tarnix21?league=61&season=2024&from=2025-02-22&to=2025-04-01"},
        {Q::ConfiguredLeagueWindow, "/tarnix21?league=39&season=2024&from=2024-12-29&to=2025-05-02"},
        {Q::ConfiguredLeagueToday, "/tarnix21?league=39&season=2024&date=2025-03-01"},
        {Q::Live, "/tarnix21?league=39-140&live=all&season=2024"},
        {Q::NextMatches, "/tarnix21?league=39&next=5&season=2024"},
        {Q::LastMatches, "/tarnix21?league=39&last=3&season=2024"},
        {Q::NextTeamMatches, "/tarnix21?team=-1&next=5&season=2024"},
        {Q::FixtureEvents, "/default/footballApiFixtureEvents?fixture=1035037"},
        {Q::FixtureLineups, "/default/footballApiFixtureLineups?fixture=1035037"},
        {Q::FixtureStatistics, "/default/footballApiFixtureStatistics?fixture=1035037"},
        {Q::FixturePlayerStatistics, "/default/footballApiFixturePlayerStats?fixture=1035037"},
        {Q::LeagueStandings, "/default/footballApiStandings?season=2023&league=61"},
        {Q::TeamStandings, "/default/footballApiStandings?season=2023&team=-1"},
        {Q::PlayerSeason, "/default/footballApiTest2?team=-1&search=Abc%2BDe&season=2022"},
    };
    for (const auto& [query, path] : table) {
        EXPECT_EQ(FootballQueryPath(query, values, settings, QDate(2025, 3, 1)), path);
        // The comparison leans on the order of the enumerators: those up to NextTeamMatches go to
        // the fixtures host, those after it to the football host. A new query has to be placed on
        // the right side.
        EXPECT_EQ(
            FootballHost(query), query <= Q::NextTeamMatches ? Endpoints::Host::Fixtures : Endpoints::Host::Football);
    }
}

TEST(FootballRequestsTest, TheSearchNameIsTheLastLongPartWithItsSpacesAsPlusSigns)
{
    // Dots and hyphens part a name, and "Ab-Cd", which has no part long enough, goes whole. In "T.
    // Halvorsen" the blank after the dot belongs to the last part, so the plus comes first. The
    // plus is itself encoded, as %2B, and ß becomes its two UTF-8 bytes. Encoding & and = keeps a
    // name from adding a parameter to the query.
    const std::pair<QString, QString> names[] = {{"A. Bcdef-Ghij", "Ghij"}, {"Abc De.", "Abc%2BDe"}, {"Ab-Cd", "Ab-Cd"},
        {"Halvorsen", "Halvorsen"}, {"T. Halvorsen", "%2BHalvorsen"}, {"J. Weiß", "%2BWei%C3%9F"},
        {"O'Rourke&x=1", "O%27Rourke%26x%3D1"}, {"", ""}};
    for (const auto& [name, sent] : names) {
        EXPECT_EQ(SearchName(name), sent) << name.toStdString();
    }
}

TEST(FootballRequestsTest, TheSeasonsDefaultToTheYearOfTheLatestFirstOfJuly)
{
    // The year changes between these two days: on 30 June 2025 the latest 1 July is still that of
    // 2024.
    EXPECT_EQ(FootballSettings::SeasonOf(QDate(2025, 6, 30)), 2024);
    EXPECT_EQ(FootballSettings::SeasonOf(QDate(2025, 7, 1)), 2025);
}

// Wires the list, the detail and the fixture requests to one client. Members are built in the
// order written and each is handed some of those above it, so the order must stay. Both detail and
// list get listLoading, which lets a detail request show its waiting on the list.
class FootballRequestFixture : public FootballFixture {
protected:
    LoadingIndicator listLoading;
    LoadingIndicator teamLoading;
    FixtureInfoController detail {loop, client, toast, listLoading};
    FixtureFocusScreen list {detail, toast, listLoading, TestZone()};
    RLFixtureRequests fixtures {loop, client, list, teamLoading};
};

// As the service answers: its envelope with the query echoed, no errors and one page.
constexpr auto twoMatches = R"({"get": "fixtures",
    "parameters": {"team": "33", "season": "2024", "from": "2024-12-29", "to": "2025-05-02"},
    "errors": [], "results": 2, "paging": {"current": 1, "total": 1}, "response": [
    {"fixture": {"id": 2, "date": "2025-03-02T18:30:00+00:00", "status": {"long": "Not Started"}},
     "teams": {"home": {"id": 33, "name": "Rovers"}, "away": {"id": 40, "name": "Athletic"}},
     "goals": {"home": null, "away": null}},
    {"fixture": {"id": 1, "date": "2025-02-20T23:30:00-03:00", "status": {"long": "Match Finished"}},
     "teams": {"home": {"id": 41, "name": "United"}, "away": {"id": 33, "name": "Rovers"}},
     "goals": {"home": 1, "away": 2}}]})";

TEST_F(FootballRequestFixture, TheLatestFixturesRequestWinsAndAFailureShowsItsStateWithRetry)
{
    int opened = 0;
    QObject::connect(&list, &FixtureFocusScreen::screenWanted, [&] { ++opened; });
    list.SetTeamViewed(33);
    // The first answer stalls; the second request stops it, and only the second fills the list.
    server.Script("/tarnix21?team=33&season=2024&from=2024-12-29&to=2025-05-02",
        {.body = twoMatches, .transfer = Transfer::Stalled});
    server.Script("/tarnix21?team=34&season=2024&from=2024-12-29&to=2025-05-02", {.body = twoMatches});
    fixtures.TeamRequestPreviousAndNextFixturesByDate(33);
    EXPECT_TRUE(fixtures.Loading()->IsShown());
    fixtures.TeamRequestPreviousAndNextFixturesByDate(34);
    Settle([&] { return fixtures.IsBusy(); });
    EXPECT_FALSE(fixtures.Loading()->IsShown());
    // One opening, not two: the request for team 33 was stopped without reporting a result or a
    // failure.
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(list.Grid()->MatchCount(), 2);
    EXPECT_EQ(list.Grid()->Data()[1].id, 1);

    EXPECT_FALSE(list.Failure()->IsFailed());

    // An error status, a body that is no JSON, and a refused connection each keep their toast and open the list on its
    // failed state; the matches held stay for a later answer.
    server.Script("/tarnix21?league=61&season=2024&from=2025-02-22&to=2025-04-01", {.body = "{}", .status = 500});
    fixtures.LeagueRequestPreviousAndNextFixturesByDate(61);
    Settle([&] { return fixtures.IsBusy(); });
    EXPECT_THAT(toast.Text().toStdString(), testing::HasSubstr("Internal Server Error"));
    EXPECT_TRUE(list.Failure()->IsFailed());
    server.Script("/tarnix21?league=62&season=2024&from=2025-02-22&to=2025-04-01", {.body = "<html>"});
    fixtures.LeagueRequestPreviousAndNextFixturesByDate(62);
    Settle([&] { return fixtures.IsBusy(); });
    // For a body that cannot be read the toast says only "Network Error"; the reason goes to the
    // log.
    EXPECT_EQ(toast.Text(), "Network Error");
    EXPECT_TRUE(log.Contains("A list of fixtures cannot be read"));
    // The client was built before this change, so it has to look the address up when it sends.
    endpoints.Set("fixtures", LoopbackServer::DeadAddress());
    fixtures.LeagueRequestPreviousAndNextFixturesByDate(61);
    EXPECT_TRUE(list.Loading()->IsShown()) << "the list's own indicator shows too";
    Settle([&] { return fixtures.IsBusy(); });
    EXPECT_THAT(toast.Text().toStdString(), testing::HasSubstr("refused"));
    // One opening for the answer and one for each of the three failures.
    EXPECT_EQ(opened, 4);
    EXPECT_TRUE(list.Failure()->IsFailed());
    EXPECT_EQ(list.Grid()->MatchCount(), 2);

    // Retry sends the failed request again; the state stays until an answer has filled the list.
    endpoints.Set("fixtures", server.Address());
    server.Script("/tarnix21?league=61&season=2024&from=2025-02-22&to=2025-04-01", {.body = twoMatches});
    // The failed query is remembered whole: league 61 is asked for again with the same window, now
    // at an address that answers.
    list.Failure()->Retry();
    EXPECT_TRUE(list.Failure()->IsFailed());
    Settle([&] { return fixtures.IsBusy(); });
    EXPECT_EQ(server.Requests().last(), "/tarnix21?league=61&season=2024&from=2025-02-22&to=2025-04-01");
    EXPECT_FALSE(list.Failure()->IsFailed());
    EXPECT_EQ(opened, 5);
}

constexpr auto eventsOfOne = R"({"get": "fixtures/events", "parameters": {"fixture": "1"}, "errors": [],
    "results": 2, "paging": {"current": 1, "total": 1}, "response": [
    {"time": {"elapsed": 45, "extra": 2}, "team": {"id": 41}, "player": {"name": "<img src='http://x/y.png'>"},
     "assist": {"name": "Berg"}, "type": "Goal", "detail": "Own Goal"},
    {"time": {"elapsed": 60}, "team": {"id": 33}, "player": {"name": "Dahl"}, "assist": {"name": null},
     "type": "Card", "detail": "Second yellow card"}]})";
// This envelope has no errors, results or paging, and the event no assist; the reader has to do
// without them.
constexpr auto eventsOfTwo = R"({"response": [{"time": {"elapsed": 10}, "team": {"id": 33},
    "player": {"name": "Solo"}, "type": "subst", "detail": "Substitution 1"}]})";

// Walks through the tabs of one fixture and counts the requests per path, which tells a cached tab
// from one asked for again. A tab counts as cached once its answer could be read, even an empty
// one; a failed tab does not.
TEST_F(FootballRequestFixture, ADetailTabIsAskedForOncePerFixtureAndANewFixtureStopsTheOld)
{
    int opened = 0;
    QObject::connect(&detail, &FixtureInfoController::screenWanted, [&] { ++opened; });
    server.Script("/default/footballApiFixtureEvents?fixture=1", {.body = eventsOfOne});
    server.Script("/default/footballApiFixtureEvents?fixture=2", {.body = eventsOfTwo});
    server.Script("/default/footballApiFixtureStatistics?fixture=1", {.body = R"({"response": []})"});
    server.Script("/default/footballApiFixtureLineups?fixture=1", {.body = "not json"});
    detail.SetTeamIDs(41, 33);
    detail.SetFixtureID(1);
    detail.ShowFixtureInfoEntryScreen(1);
    EXPECT_TRUE(listLoading.IsShown());
    Settle([&] { return detail.Loading()->IsShown(); });
    EXPECT_FALSE(listLoading.IsShown());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(detail.Screen(), FixtureInfoController::EventsView);
    ASSERT_EQ(detail.Events()->Events().size(), 2);
    // The name comes through letter for letter; the controller neither strips nor rewrites the
    // tag.
    EXPECT_EQ(detail.Events()->Events()[0].name, "<img src='http://x/y.png'>");

    detail.ShowView(FixtureInfoController::StatisticsView);
    Settle([&] { return detail.Loading()->IsShown(); });
    EXPECT_EQ(detail.Screen(), FixtureInfoController::StatisticsView);
    // The line-ups cannot be read: their tab opens on its failed state, and the next tap asks again, as Retry does.
    detail.ShowView(FixtureInfoController::LineupsView);
    Settle([&] { return detail.Loading()->IsShown(); });
    EXPECT_EQ(detail.Screen(), FixtureInfoController::LineupsView);
    EXPECT_TRUE(detail.Lineups()->Failure()->IsFailed());
    EXPECT_FALSE(detail.Statistics()->Failure()->IsFailed());
    EXPECT_FALSE(detail.RequestOf(FixtureInfoController::LineupsView).ResponseCached());
    // Both tabs were answered before, so going back to them sends nothing and their counts stay at
    // 1.
    detail.ShowView(FixtureInfoController::EventsView);
    detail.ShowView(FixtureInfoController::StatisticsView);
    EXPECT_EQ(server.Requests().count("/default/footballApiFixtureEvents?fixture=1"), 1);
    EXPECT_EQ(server.Requests().count("/default/footballApiFixtureStatistics?fixture=1"), 1);
    EXPECT_EQ(server.Requests().count("/default/footballApiFixtureLineups?fixture=1"), 1);
    // The script still answers "not json", so this second request cannot be read either, which
    // leaves the tab failed for the Retry below.
    detail.ShowView(FixtureInfoController::LineupsView);
    Settle([&] { return detail.Loading()->IsShown(); });
    EXPECT_EQ(server.Requests().count("/default/footballApiFixtureLineups?fixture=1"), 2);
    // An empty response is a proper answer: it clears the failed state and is cached, unlike a
    // body that cannot be read.
    server.Script("/default/footballApiFixtureLineups?fixture=1", {.body = R"({"get": "fixtures/lineups",
        "parameters": {"fixture": "1"}, "errors": [], "results": 0, "paging": {"current": 1, "total": 1},
        "response": []})"});
    detail.Lineups()->Failure()->Retry();
    Settle([&] { return detail.Loading()->IsShown(); });
    EXPECT_EQ(server.Requests().count("/default/footballApiFixtureLineups?fixture=1"), 3);
    EXPECT_FALSE(detail.Lineups()->Failure()->IsFailed());
    EXPECT_TRUE(detail.RequestOf(FixtureInfoController::LineupsView).ResponseCached());

    // A slow answer for the first fixture never fills the second.
    server.Script("/default/footballApiFixtureEvents?fixture=1", {.body = eventsOfOne, .transfer = Transfer::Stalled});
    detail.SetFixtureID(1);
    detail.ShowFixtureInfoEntryScreen(1);
    detail.SetTeamIDs(33, 40);
    detail.SetFixtureID(2);
    detail.ShowFixtureInfoEntryScreen(2);
    Settle([&] { return detail.Loading()->IsShown(); });
    // Exactly one event, so none of fixture 1 is left or added. The minute 10 becomes 10', and the
    // assist missing from the body an empty text.
    EXPECT_THAT(
        detail.Events()->Events(), ElementsAre(FixtureEventObject {"10'", "Solo", true, "", EventIcon::Sub, true}));
    EXPECT_TRUE(detail.RequestOf(FixtureInfoController::EventsView).ResponseCached());
    // The statistics were cached for fixture 1 and must not pass for those of fixture 2.
    EXPECT_FALSE(detail.RequestOf(FixtureInfoController::StatisticsView).ResponseCached());
}

TEST_F(FootballRequestFixture, StandingsNeedALeagueAndShowTheFailedStateWithRetry)
{
    StandingsFocusScreen screen {toast, fixtures};
    RLStandings standings {loop, client, toast, screen, teamLoading};
    int opened = 0;
    QObject::connect(&screen, &StandingsFocusScreen::screenWanted, [&] { ++opened; });
    // A league id of 0 or below is turned down before anything is sent, so nothing is busy and the
    // server sees no request. A valid team id does not make up for it.
    standings.RequestStandings(0, 33);
    standings.RequestStandings(-5, 33);
    EXPECT_EQ(toast.Text(), "Not Found!");
    EXPECT_FALSE(standings.IsBusy());
    EXPECT_TRUE(server.Requests().isEmpty());

    const QByteArray table = R"({"get": "standings", "parameters": {"league": "39", "season": "2023"},
        "errors": [], "results": 1, "paging": {"current": 1, "total": 1},
        "response": [{"league": {"name": "Coastal League", "standings": [[{"team": {"id": 33}}]]}}]})";
    server.Script("/default/footballApiStandings?season=2023&league=39", {.body = table});
    standings.RequestStandings(39, 0);
    Settle([&] { return standings.IsBusy(); });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screen.Title(), "Coastal League");
    // This answer breaks off on the way, while the next arrives whole but is incomplete JSON. Each
    // opens the screen once more, which brings opened to 3.
    server.Script("/default/footballApiStandings?season=2023&league=39", {.body = "{", .transfer = Transfer::Cut});
    standings.RequestStandings(39, 0);
    Settle([&] { return standings.IsBusy(); });
    server.Script("/default/footballApiStandings?season=2023&league=39", {.body = "["});
    standings.RequestStandings(39, 0);
    Settle([&] { return standings.IsBusy(); });
    EXPECT_EQ(toast.Text(), "Network Error");
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(screen.Failure()->IsFailed());
    // The entries come from the first answer, whose table outlives both failures.
    EXPECT_EQ(screen.Standings().size(), 2);
    server.Script("/default/footballApiStandings?season=2023&league=39", {.body = table});
    screen.Failure()->Retry();
    Settle([&] { return standings.IsBusy(); });
    EXPECT_FALSE(screen.Failure()->IsFailed());
    EXPECT_EQ(opened, 4);

    screen.ShowLeagueFixtures();
    Settle([&] { return fixtures.IsBusy(); });
    // The league comes from the standings on show, but the season is the one set for fixtures,
    // 2024, and not the 2023 of the table.
    EXPECT_EQ(server.Requests().last(), "/tarnix21?league=39&season=2024&from=2025-02-22&to=2025-04-01");
}

// Sets up the season requests over a database in memory that links club 9 to the service's team
// 33. The members are built before the constructor's body opens the database, so the team query
// must not read from it while being built.
class SeasonRequestTest : public FootballFixture {
protected:
    SeasonRequestTest()
    {
        database.Open(":memory:");
        CreatePlayerDatabase(database);
        database.Execute("INSERT INTO IDTeam VALUES (9, 33, 44)");
    }

    DatabaseManager database;
    SimpleTeamQuery teams {database};
    RLPlayerFocusScreen screen {toast, {Qt::green, Qt::gray}};
    RLPlayerRequests requests {loop, client, teams, screen};
};

TEST_F(SeasonRequestTest, BackDropsTheAwaitedSeasonAndAFailureSaysNetworkError)
{
    int opened = 0;
    QObject::connect(&screen, &RLPlayerFocusScreen::screenWanted, [&] { ++opened; });
    requests.SetSearchParams(9, "T. Halvorsen");
    EXPECT_EQ(requests.TeamId(), 33);
    // Club 8 has no row in IDTeam, so its team is -1 and not the 33 left from the call before.
    requests.SetSearchParams(8, "Ab Cd");
    EXPECT_EQ(requests.TeamId(), -1);
    requests.SetSearchParams(9, "Tor Halvorsen");
    // The name has no dot or hyphen to part it, so it is searched whole, with its blank as an
    // encoded plus.
    const QString path = "/default/footballApiTest2?team=33&search=Tor%2BHalvorsen&season=2022";
    const QByteArray body = R"({"response": [{"player": {"firstname": "Tor"}, "statistics": []}]})";

    server.Script(path, {.body = body, .transfer = Transfer::Stalled});
    requests.GetPlayerStats();
    EXPECT_TRUE(requests.Loading()->IsShown());
    // Waiting until the server has the request makes sure that the stop drops one under way and
    // not one still unsent.
    ASSERT_TRUE(loop.RunUntil([&] { return server.Requests().contains(path); }));
    requests.StopGetPlayerSeasonStats();
    EXPECT_FALSE(requests.Loading()->IsShown());
    EXPECT_FALSE(requests.IsBusy());
    // A second stop finds nothing under way and has to pass without effect.
    requests.StopGetPlayerSeasonStats();

    // A failure says "Network Error" and opens the season on its failed state.
    server.Script(path, {.body = "{}", .status = 503});
    requests.GetPlayerStats();
    Settle([&] { return requests.IsBusy(); });
    EXPECT_EQ(toast.Text(), "Network Error");
    EXPECT_TRUE(log.Contains("A player's season cannot be had:"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(screen.Failure()->IsFailed());

    // An answer carrying an error of the service counts as empty, and an empty answer is not a
    // failure to connect: it says "Player not found" and leaves opened at 1.
    server.Script(path, {.body = R"({"get": "players", "parameters": {"team": "33", "search": "Tor+Halvorsen",
        "season": "2022"}, "errors": {"search": "at least 4 characters"}, "results": 0,
        "paging": {"current": 1, "total": 0}, "response": []})"});
    screen.Failure()->Retry();
    Settle([&] { return requests.IsBusy(); });
    EXPECT_EQ(toast.Text(), "Player not found");
    EXPECT_EQ(opened, 1);

    server.Script(path, {.body = body});
    requests.GetPlayerStats();
    Settle([&] { return requests.IsBusy(); });
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(screen.Failure()->IsFailed());
    // The body gives no last name, so the title ends in the blank that follows the first.
    EXPECT_EQ(screen.Title(), "Tor ");
}

} // namespace
} // namespace tarnix
