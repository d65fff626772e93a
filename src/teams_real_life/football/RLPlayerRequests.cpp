/*
 * Looks up a real player's season by team and name, and holds the switch for API requests.
 * `SetSearchParams` stores what `GetPlayerStats` later sends, so it has to come first; the answer
 * goes to the focus screen.
 */
#include "teams_real_life/football/RLPlayerRequests.h"

#include "teams_real_life/football/RLPlayerFocusScreen.h"
#include "teams_real_life/football/internal/FootballLog.h"

namespace tarnix {

RLPlayerRequests::RLPlayerRequests(
    FrameLoop& loop, FootballClient& client, const SimpleTeamQuery& teams, RLPlayerFocusScreen& screen)
    : client(client)
    , teams(teams)
    , screen(screen)
    , requests(loop)
{
}

void RLPlayerRequests::SetSearchParams(int teamID, const QString& name)
{
    try {
        teamId = teams.SetFixtureParams(teamID).team;
        playerName = SearchName(name);
    } catch (const std::exception& error) {
        qCWarning(footballLog).noquote() << "SetSearchParams error:" << error.what();
        // Cleared so that the name of an earlier player is not searched for again.
        playerName.clear();
    }
}

void RLPlayerRequests::GetPlayerStats()
{
    running = true;
    requests.Restart(Request({.team = teamId, .search = playerName}));
}

void RLPlayerRequests::StopGetPlayerSeasonStats()
{
    if (running) {
        requests.StopAll();
    }
    running = false;
}

Task<> RLPlayerRequests::Request(QueryValues values)
{
    const std::optional<QByteArray> body = co_await client.Fetch(FootballQuery::PlayerSeason, values, &loading);
    if (!body || !screen.ShowRLPlayerStatsFocusScreen(*body)) {
        screen.ShowFailure([this, values] {
            // Raised again because a stop may have lowered it since, and
            // `StopGetPlayerSeasonStats` would then leave the retried request running.
            running = true;
            requests.Restart(Request(values));
        });
    }
}

void FootballApiManager::EnableApiRequests()
{
    // Set before the signal, so that a slot reading the flag sees the new state.
    enableApiRequests = true;
    emit enabledChanged(true);
}

void FootballApiManager::DisableApiRequests()
{
    enableApiRequests = false;
    emit enabledChanged(false);
}

void FootballApiManager::Follow(std::optional<bool> enabled)
{
    // An empty optional keeps the current state and emits nothing.
    if (enabled) {
        *enabled ? EnableApiRequests() : DisableApiRequests();
    }
}

} // namespace tarnix
