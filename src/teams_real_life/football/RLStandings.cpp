/*
 * Fetches a league's standings and hands the raw body to the standings screen, which parses and
 * shows it. When the fetch or the parsing fails, that screen gets a retry that starts the same
 * request again.
 */
#include "teams_real_life/football/RLStandings.h"

#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/football/StandingsFocusScreen.h"

namespace tarnix {

RLStandings::RLStandings(FrameLoop& loop, FootballClient& client, NotificationController& toast,
    StandingsFocusScreen& screen, LoadingIndicator& loading)
    : client(client)
    , toast(toast)
    , screen(screen)
    , loading(loading)
    , requests(loop)
{
}

void RLStandings::RequestStandings(int league, int teamID)
{
    if (league <= 0) {
        toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Not Found!")));
        return;
    }
    requests.Restart(Request(league, teamID));
}

Task<> RLStandings::Request(int league, int teamID)
{
    const std::optional<QByteArray> body
        = co_await client.Fetch(FootballQuery::LeagueStandings, {.league = league}, &loading);
    if (!body || !screen.ShowStandingsFocusScreen(*body, league, teamID)) {
        // The closure copies both ids, since it may run after this coroutine has ended.
        screen.ShowFailure([this, league, teamID] { RequestStandings(league, teamID); });
    }
}

} // namespace tarnix
