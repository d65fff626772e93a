/*
 * Fetches the matches around today for a club or a league and opens the focus screen on them. Both
 * entry points restart the same task scope, so they replace each other's request.
 */
#include "teams_real_life/football/RLFixtureRequests.h"

#include "teams_real_life/football/FixtureFocusScreen.h"

namespace tarnix {

RLFixtureRequests::RLFixtureRequests(
    FrameLoop& loop, FootballClient& client, FixtureFocusScreen& screen, LoadingIndicator& loading)
    : client(client)
    , screen(screen)
    , loading(loading)
    , requests(loop)
{
}

void RLFixtureRequests::TeamRequestPreviousAndNextFixturesByDate(int team)
{
    requests.Restart(Request(FootballQuery::TeamWindow, {.team = team}));
}

void RLFixtureRequests::LeagueRequestPreviousAndNextFixturesByDate(int league)
{
    requests.Restart(Request(FootballQuery::LeagueWindow, {.league = league}));
}

Task<> RLFixtureRequests::Request(FootballQuery query, QueryValues values)
{
    // The list's own indicator shows while it is asked for again from its failed state.
    const LoadingIndicator::Hold listLoading(screen.Loading());
    const std::optional<QByteArray> body = co_await client.Fetch(query, values, &loading);
    // No body and a body the screen turns down end alike. The retry copies the query and values,
    // since this coroutine is over when it runs.
    if (!body || !screen.ShowFixtureFocusScreen(*body)) {
        screen.ShowFailure([this, query, values] { requests.Restart(Request(query, values)); });
    }
}

} // namespace tarnix
