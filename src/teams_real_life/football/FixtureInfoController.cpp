/*
 * Keeps the header, the current tab and the three requests of one match's detail in step. A caller
 * sets the ids and the header, then asks for the events; a view that has its answer or failure
 * calls OpenView, which brings up the screen and selects the tab.
 */
#include "teams_real_life/football/FixtureInfoController.h"

namespace tarnix {

// Members are built in the order of their declaration, so `requests` exists before the three
// requests that take it, though it is listed last here.
FixtureInfoController::FixtureInfoController(
    FrameLoop& loop, FootballClient& client, NotificationController& toast, LoadingIndicator& listLoading)
    : events(*this, toast)
    , statistics(*this, toast)
    , lineups(*this, toast)
    , eventsRequest(client, requests, FootballQuery::FixtureEvents, events, {&loading, &listLoading})
    , lineupsRequest(client, requests, FootballQuery::FixtureLineups, lineups, {&loading})
    , statisticsRequest(client, requests, FootballQuery::FixtureStatistics, statistics, {&loading})
    , requests(loop)
{
}

void FixtureInfoController::SetTeamIDs(int homeID, int awayID)
{
    homeTeamID = homeID;
    awayTeamID = awayID;
    events.homeTeamID = homeID;
    events.awayTeamID = awayID;
}

void FixtureInfoController::SetFixtureID(int id)
{
    for (RLFixtureDetailRequest* request : {&eventsRequest, &lineupsRequest, &statisticsRequest}) {
        request->SetFixtureID(id);
        request->SetResponseCached(false);
    }
}

void FixtureInfoController::SetTeamsAndScoreHeader(
    const QString& homeTeam, const QString& awayTeam, const QString& homeScore, const QString& awayScore)
{
    homeNameText = homeTeam;
    awayNameText = awayTeam;
    scoreText = homeScore + " - " + awayScore;
    emit headerChanged();
}

void FixtureInfoController::ShowFixtureInfoEntryScreen(int id)
{
    // The old rows are cleared after the request is started, so this order relies on the answer
    // arriving later than this call.
    eventsRequest.Show(id);
    events.DestroyAllFixtureEvents();
}

// The tab does not change here; it changes when the view calls OpenView.
void FixtureInfoController::ShowView(int screen)
{
    switch (screen) {
    case StatisticsView:
        statisticsRequest.Show();
        break;
    case LineupsView:
        lineupsRequest.Show();
        break;
    case EventsView:
        eventsRequest.Show();
        break;
    default:
        break;
    }
}

void FixtureInfoController::ScreenSwitcher(int screen)
{
    if (screen >= StatisticsView && screen <= EventsView && screen != this->screen) {
        this->screen = screen;
        emit screenChanged();
    }
}

void FixtureInfoController::OpenView(View view)
{
    // This is emitted even if the tab stays the same: `screen` starts as EventsView, so the first
    // match's events open the detail without a screenChanged.
    emit screenWanted();
    ScreenSwitcher(view);
}

const RLFixtureDetailRequest& FixtureInfoController::RequestOf(View view) const
{
    return view == StatisticsView ? statisticsRequest : view == LineupsView ? lineupsRequest : eventsRequest;
}

} // namespace tarnix
