/*
 * Times the football screens at several depths: parsing alone, filling screens from ready bodies,
 * switching tabs, a request over the loopback interface, and scrolling in the running application.
 * Football holds the client, the screens and a sample season around one fixed day. Its Get makes a
 * body without any network, and benchmarks that go through its server script the answers first.
 * Where an answer comes later, the frame loop runs until the screen is no longer loading or busy.
 * Bodies and first loads are prepared before the timed rounds.
 */
#include "Application.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "shell/popups/NotificationController.h"
#include "support/LoopbackServer.h"
#include "support/WindowDriver.h"
#include "teams_real_life/football/FixtureFocusScreen.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballJson.h"
#include "teams_real_life/football/RLFixtureRequests.h"
#include "teams_real_life/football/RLPlayerFocusScreen.h"
#include "teams_real_life/football/StandingsFocusScreen.h"
#include "tools/sample_content/SampleFootball.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// The sample service's answers on a fixed day, and the screens that show them.
struct Football {
    Football()
    {
        // Both names lead to the same loopback server.
        endpoints.Set("football", server.Address());
        endpoints.Set("fixtures", server.Address());
    }

    [[nodiscard]] QByteArray Get(FootballQuery query, const QueryValues& values) const
    {
        // value() throws when there is no answer for the path, so a wrong query stops the
        // benchmark instead of timing an empty body.
        return FootballAnswer(file, FootballQueryPath(query, values, client.settings, today), today).value();
    }

    /// A league of 20 clubs: 380 matches, made from the sample's first match.
    [[nodiscard]] QByteArray WholeSeason() const
    {
        const QJsonObject body = QJsonDocument::fromJson(Get(FootballQuery::TeamWindow, {.team = club})).object();
        const QJsonObject match = body["response"].toArray().first().toObject();
        QJsonArray matches;
        constexpr int matchCount = 380;
        for (int i = 0; i < matchCount; ++i) {
            QJsonObject copy = match;
            QJsonObject fixture = copy["fixture"].toObject();
            fixture["id"] = i;
            // The days run from 135 before today to 134 after it and then start again. Match 0 is
            // played 135 days back at 12:00 and match 270 on that same day at 18:00, so 380
            // matches put two on each of the first 110 days.
            fixture["date"] = QDateTime(today.addDays(i % 270 - 135), QTime(12 + i % 8, 0), QTimeZone::utc())
                                  .toString("yyyy-MM-ddTHH:mm:ss+00:00");
            // toObject returned a copy, so the changed fixture has to be put back or every match
            // would keep the first one's id and date.
            copy["fixture"] = fixture;
            matches.append(copy);
        }
        QJsonObject whole = body;
        whole["response"] = matches;
        whole["results"] = matchCount;
        return QJsonDocument(whole).toJson(QJsonDocument::Compact);
    }

    // The id of the first finished match in the club's window, or 0 if none is finished.
    [[nodiscard]] int PlayedMatch() const
    {
        for (const fixtures::Response& match :
            fixtures::Read(Get(FootballQuery::TeamWindow, {.team = club})).response) {
            if (match.fixture.status.long_ == "Match Finished") {
                return match.fixture.id;
            }
        }
        return 0;
    }

    // Members are initialised in this order and many use earlier ones: `file` and `club` read
    // `season`, `client` takes `web`, `endpoints` and `toast`, and the screens take the client,
    // the toast or the loading indicators. A member moved above one it uses would be given an
    // object that does not exist yet.
    const QDate today {2025, 3, 1};
    const Season season {3000, 1};
    const QByteArray file = FootballSeasonFile(season);
    // The club is asked for under its TeamId plus 9000, so a TeamId of 101 gives 9101.
    const int club = 9000 + season.sides.front().manager.TeamId;
    LoopbackServer server;
    Endpoints endpoints;
    FrameLoop loop;
    WebClient web;
    NotificationController toast {loop};
    // The client's clock stands at noon of `today`. The real time would move away from the day for
    // which the sample's answers are made.
    FootballClient client {web, endpoints, toast,
        {.fixturesSeason = 2024, .standingsSeason = 2024, .playerSeason = 2024},
        [this] { return QDateTime(today, QTime(12, 0), QTimeZone::utc()); }, QTimeZone::utc()};
    LoadingIndicator listLoading;
    LoadingIndicator teamLoading;
    FixtureInfoController detail {loop, client, toast, listLoading};
    FixtureFocusScreen fixtures {detail, toast, listLoading, QTimeZone("Europe/Berlin")};
    RLFixtureRequests fixtureRequests {loop, client, fixtures, teamLoading};
    StandingsFocusScreen standings {toast, fixtureRequests};
    RLPlayerFocusScreen season2 {toast, {Qt::green, Qt::gray}};
};

// The parser alone, on the same body that ShowWholeSeasonOfFixtures takes all the way to the
// screen.
void ParseWholeSeasonAlone(benchmark::State& state)
{
    const Football football;
    const QByteArray body = football.WholeSeason();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(FootballJson::parse(body.begin(), body.end()));
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(ParseWholeSeasonAlone)->Unit(benchmark::kMillisecond);

// From the second round on, the screen is given a body that it has already shown.
void ShowWholeSeasonOfFixtures(benchmark::State& state)
{
    Football football;
    const QByteArray body = football.WholeSeason();
    football.fixtures.SetTeamViewed(football.club);
    for ([[maybe_unused]] auto round : state) {
        football.fixtures.ShowFixtureFocusScreen(body);
    }
    state.counters["matches"] = football.fixtures.Grid()->MatchCount();
}
BENCHMARK(ShowWholeSeasonOfFixtures)->Unit(benchmark::kMillisecond);

/// Each detail body, the table and a season, read and turned into the rows that their screens show.
void ShowBody(benchmark::State& state)
{
    Football football;
    const int fixture = football.PlayedMatch();
    // The squad lists identifiers, so the card is looked up to get the name that the season query
    // searches for.
    const Player& first
        = *std::ranges::find(football.season.cards, football.season.sides.front().squad.front(), &Player::PlayerID);
    // The order must agree with the name at the registration, because the argument is the index: 0
    // is the standings and 4 the player's season.
    const std::vector<std::pair<QByteArray, std::function<bool(const QByteArray&)>>> kinds = {
        {football.Get(FootballQuery::LeagueStandings, {.league = 9001}),
            [&](const QByteArray& body) {
                return football.standings.ShowStandingsFocusScreen(body, 9001, football.club);
            }},
        {football.Get(FootballQuery::FixtureLineups, {.fixture = fixture}),
            [&](const QByteArray& body) { return football.detail.Lineups()->ShowFixtureLineupsFocusScreen(body); }},
        {football.Get(FootballQuery::FixtureEvents, {.fixture = fixture}),
            [&](const QByteArray& body) { return football.detail.Events()->ShowFixtureEventsFocusScreen(body); }},
        {football.Get(FootballQuery::FixtureStatistics, {.fixture = fixture}),
            [&](const QByteArray& body) { return football.detail.Statistics()->ShowFixtureInfoFocusScreen(body); }},
        {football.Get(FootballQuery::PlayerSeason, {.team = football.club, .search = SearchName(first.Name)}),
            [&](const QByteArray& body) { return football.season2.ShowRLPlayerStatsFocusScreen(body); }},
    };
    const auto& [body, show] = kinds.at(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(show(body));
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(ShowBody)
    ->ArgName("standings_lineups_events_statistics_season")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond);

/// Back to a tab whose rows the detail holds: nothing is asked for.
void SwitchToCachedTab(benchmark::State& state)
{
    Football football;
    const int fixture = football.PlayedMatch();
    // Both answers must be scripted before the detail opens, since it asks for them over the
    // loopback server.
    for (const FootballQuery query : {FootballQuery::FixtureEvents, FootballQuery::FixtureStatistics}) {
        const QString path = FootballQueryPath(query, {.fixture = fixture}, football.client.settings, football.today);
        football.server.Script(path, {.body = football.Get(query, {.fixture = fixture})});
    }
    football.detail.SetFixtureID(fixture);
    football.detail.ShowFixtureInfoEntryScreen(fixture);
    football.loop.RunUntil([&] { return !football.detail.Loading()->IsShown(); });
    // The second tab is loaded here too, so that the detail has fetched both before timing starts.
    football.detail.ShowView(FixtureInfoController::StatisticsView);
    football.loop.RunUntil([&] { return !football.detail.Loading()->IsShown(); });
    // Statistics is the view now showing, so beginning with the events makes every round a real
    // change of tab.
    int view = FixtureInfoController::EventsView;
    for ([[maybe_unused]] auto round : state) {
        football.detail.ShowView(view);
        view = view == FixtureInfoController::EventsView ? FixtureInfoController::StatisticsView
                                                         : FixtureInfoController::EventsView;
    }
    // Counts the set-up's requests as well. The figure does not grow with the number of rounds as
    // long as the tabs are filled from held rows.
    state.counters["requests"] = static_cast<double>(football.server.Requests().size());
}
BENCHMARK(SwitchToCachedTab)->Unit(benchmark::kMicrosecond);

/// From the request to the list holding the club's matches, over the loopback interface.
void ShowLoopbackAnswer(benchmark::State& state)
{
    Football football;
    // Built from the client's own settings and day, because the script only serves a request for
    // the same path.
    const QString path = FootballQueryPath(
        FootballQuery::TeamWindow, {.team = football.club}, football.client.settings, football.today);
    football.server.Script(path, {.body = football.Get(FootballQuery::TeamWindow, {.team = football.club})});
    for ([[maybe_unused]] auto round : state) {
        football.fixtureRequests.TeamRequestPreviousAndNextFixturesByDate(football.club);
        // The answer arrives through the event loop, so the round ends only when the request is no
        // longer busy.
        football.loop.RunUntil([&] { return !football.fixtureRequests.IsBusy(); });
    }
    state.counters["matches"] = football.fixtures.Grid()->MatchCount();
}
// Real time, as waiting for the socket uses hardly any CPU time.
BENCHMARK(ShowLoopbackAnswer)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A screenful of a club's fixtures a round, in the running application. Goal: within a frame of 16 ms.
void ScrollTheFixtures(benchmark::State& state)
{
    constexpr int settleMs = 1500;
    Application application;
    application.services.endpoints.Set("fixtures", application.server.Address());
    FootballWiring& football = application.scene->football;
    football.ShowFixtures(football.Teams().SetFixtureParams(101).team);
    // The fixtures arrive after the call returns, and the list must be filled before its height is
    // read below.
    QTest::qWait(settleMs);
    WindowDriver driver;
    driver.Drive(application.scene->Window());
    QQuickItem& view = driver.Find("fixtureList");
    const qreal end = view.property("contentHeight").toReal() - view.height();
    for ([[maybe_unused]] auto round : state) {
        const qreal next = view.property("contentY").toReal() + view.height();
        // In a view 600 high with 2,000 of content, `end` is 1,400: from 0 the list goes to 600
        // and 1,200, and as 1,800 lies past the end it returns to 0.
        view.setProperty("contentY", next > end ? 0 : next);
        // Hands control to the event loop, where the window gets to lay out and draw the new
        // position; the wait itself adds about a millisecond to the round.
        QTest::qWait(1);
    }
    state.counters["matches"] = football.Fixtures().Grid()->MatchCount();
}
BENCHMARK(ScrollTheFixtures)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
