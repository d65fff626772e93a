#include "support/LogCapture.h"
#include "teams_real_life/football/FixtureCells.h"
#include "teams_real_life/football/FixtureEventsFocusScreen.h"
#include "teams_real_life/football/FixtureLineupsFocusScreen.h"
#include "teams_real_life/football/FootballQueries.h"
#include "teams_real_life/football/StandingsFocusScreen.h"
#include "tools/sample_content/SampleFootball.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

/// The stand-in's answers, read as the application reads them, on 1 March 2025.
class FootballSampleTest : public testing::Test {
protected:
    QByteArray Get(FootballQuery query, const QueryValues& values, int league = 9001)
    {
        const FootballSettings settings {.fixturesSeason = 2024, .standingsSeason = 2024, .playerSeason = 2024,
            .league = league, .liveLeagues = "9001-9002"};
        return FootballAnswer(file, FootballQueryPath(query, values, settings, today), today).value();
    }

    const QDate today {2025, 3, 1};
    const Season season {1000, 3};
    const QByteArray file = FootballSeasonFile(season);
    const int club = 9000 + season.sides.front().manager.TeamId;
};

TEST_F(FootballSampleTest, AClubsWindowHoldsMatchesInEveryState)
{
    const fixtures::Root matches = fixtures::Read(Get(FootballQuery::TeamWindow, {.team = club}));
    ASSERT_GT(matches.response.size(), 10);
    QSet<QString> statuses;
    for (const fixtures::Response& match : matches.response) {
        EXPECT_TRUE(match.teams.home.id == club || match.teams.away.id == club);
        const QDate day = ParseDate(match.fixture.date, QTimeZone::utc()).instant.date();
        EXPECT_GE(day, today.addDays(-62));
        EXPECT_LE(day, today.addDays(62));
        statuses.insert(match.fixture.status.long_);
    }
    EXPECT_TRUE(statuses.contains("Not Started"));
    EXPECT_TRUE(statuses.contains("Match Finished"));

    // Across the leagues every status comes, and a postponed match has no score.
    const fixtures::Root all = fixtures::Read(Get(FootballQuery::Live, {}));
    EXPECT_FALSE(all.response.empty());
    for (const fixtures::Response& match : all.response) {
        EXPECT_TRUE(IsInProgress(match.fixture.status.long_));
    }
    bool postponed = false;
    for (const fixtures::Response& match : fixtures::Read(Get(FootballQuery::ConfiguredLeagueWindow, {})).response) {
        postponed |= match.fixture.status.long_ == "Match Postponed" && !match.goals.home;
    }
    EXPECT_TRUE(postponed);
    const QByteArray other = FootballAnswer(file, "/tarnix21?team=" + QString::number(club) + "&season=1999", today).value();
    EXPECT_TRUE(fixtures::Read(other).response.empty());
    EXPECT_EQ(FootballAnswer(file, "/default/unknown?x=1", today), std::nullopt);
}

TEST_F(FootballSampleTest, APlayedMatchHasEventsLineupsAndStatistics)
{
    const fixtures::Root matches = fixtures::Read(Get(FootballQuery::TeamWindow, {.team = club}));
    const auto played = std::ranges::find_if(matches.response,
        [](const fixtures::Response& match) { return match.fixture.status.long_ == "Match Finished"; });
    ASSERT_NE(played, matches.response.end());
    const int fixture = played->fixture.id;

    const std::vector<FixtureEventObject> rows
        = EventRows(events::Read(Get(FootballQuery::FixtureEvents, {.fixture = fixture})), played->teams.home.id);
    EXPECT_EQ(std::ranges::count(rows, EventIcon::Goal, &FixtureEventObject::icon),
        *played->goals.home + *played->goals.away);
    EXPECT_GT(std::ranges::count(rows, EventIcon::Sub, &FixtureEventObject::icon), 0);

    const std::array<LineupSide, 2> sides
        = LineupSides(lineups::Read(Get(FootballQuery::FixtureLineups, {.fixture = fixture})));
    for (const LineupSide& side : sides) {
        std::size_t starters = 0;
        for (const auto& row : side.rows) {
            starters += row.size();
        }
        EXPECT_EQ(starters, 11);
        EXPECT_EQ(side.rows.front().size(), 1);
        EXPECT_EQ(side.substitutes.size(), 7);
    }
    const statistics::Root stats = statistics::Read(Get(FootballQuery::FixtureStatistics, {.fixture = fixture}));
    ASSERT_EQ(stats.response.size(), 2);
    EXPECT_TRUE(std::ranges::any_of(stats.response[0].statistics,
        [](const statistics::Statistic& s) { return s.value.endsWith('%'); }));
    EXPECT_TRUE(std::ranges::any_of(stats.response[0].statistics,
        [](const statistics::Statistic& s) { return s.value.contains('.'); }));
    EXPECT_TRUE(events::Read(Get(FootballQuery::FixtureEvents, {.fixture = 1})).response.empty());
    EXPECT_FALSE(FootballAnswer(file, "/default/footballApiFixturePlayerStats?fixture=" + QString::number(fixture), today)
                     .value()
                     .isEmpty());
}

TEST_F(FootballSampleTest, TablesComeByGroupsAndSeasonsByTeamAndName)
{
    EXPECT_EQ(standings::Read(Get(FootballQuery::LeagueStandings, {.league = 9001})).response.at(0).league.standings.size(), 1);
    const std::vector<LeagueStandingsObject> groups
        = StandingRows(standings::Read(Get(FootballQuery::LeagueStandings, {.league = 9002})), 0);
    EXPECT_EQ(std::ranges::count(groups, true, &LeagueStandingsObject::header), 2);

    const Player& first = *std::ranges::find(season.cards, season.sides.front().squad.front(), &Player::PlayerID);
    const season::PlayerList found = season::Read(Get(FootballQuery::PlayerSeason, {.team = club, .search = SearchName(first.Name)}));
    ASSERT_EQ(found.response.size(), 1);
    const auto& competitions = found.response[0].statistics;
    ASSERT_GE(competitions.size(), 2);
    EXPECT_TRUE(std::ranges::any_of(competitions, [](const season::Statistics& e) { return e.games.rating.isEmpty(); }));

    LogCapture log;
    EXPECT_TRUE(season::Read(Get(FootballQuery::PlayerSeason, {.team = club, .search = "Ab"})).response.empty());
    EXPECT_TRUE(log.Contains("at least 4 characters"));
    EXPECT_TRUE(season::Read(Get(FootballQuery::PlayerSeason, {.team = 1, .search = SearchName(first.Name)})).response.empty());
}

} // namespace
} // namespace tarnix
