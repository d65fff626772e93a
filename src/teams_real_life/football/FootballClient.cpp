/*
 * Builds the address of a football query from the settings, the query's values and the local date,
 * fetches it and turns a failure into a notification. Fetch gets its address from Address, which
 * in turn asks Today for the date. A Hold inside the coroutine keeps the loading indicator counted
 * while the request runs.
 */
#include "teams_real_life/football/FootballClient.h"

#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/football/internal/FootballLog.h"

namespace tarnix {

LoadingIndicator::Hold::Hold(LoadingIndicator* indicator)
    : indicator(indicator)
{
    // Only the step from 0 to 1 and the step back to 0 emit: two overlapping requests take the
    // count through 1, 2, 1, 0 and give two signals.
    if (indicator && indicator->holds++ == 0) {
        emit indicator->shownChanged();
    }
}

LoadingIndicator::Hold::~Hold()
{
    if (indicator && --indicator->holds == 0) {
        emit indicator->shownChanged();
    }
}

FootballClient::FootballClient(WebClient& web, const Endpoints& endpoints, NotificationController& toast,
    FootballSettings settings, WallClock wallClock, QTimeZone zone)
    : settings(std::move(settings))
    , wallClock(std::move(wallClock))
    , zone(zone)
    , web(web)
    , endpoints(endpoints)
    , toast(toast)
{
}

QDate FootballClient::Today() const
{
    // The zone decides the date: 23:30 UTC is already the next day two hours further east.
    return wallClock().toTimeZone(zone).date();
}

QUrl FootballClient::Address(FootballQuery query, const QueryValues& values) const
{
    return endpoints.At(FootballHost(query), FootballQueryPath(query, values, settings, Today()));
}

Task<std::optional<QByteArray>> FootballClient::Fetch(
    FootballQuery query, QueryValues values, LoadingIndicator* indicator)
{
    // The hold lives in the coroutine's frame, so the count also falls when a suspended task is
    // destroyed. An indicator that is passed in must outlive the task.
    const LoadingIndicator::Hold loading(indicator);
    const QUrl address = Address(query, values);
    qCDebug(footballLog) << "Asking for" << address.toDisplayString();
    Response response = co_await web.Get(address);
    if (response.Ok()) {
        co_return std::move(response.body);
    }
    if (query == FootballQuery::PlayerSeason) {
        qCWarning(footballLog).noquote() << "A player's season cannot be had:" << response.error;
        toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Network Error")));
    } else {
        toast.ShowNotification(response.error);
    }
    co_return std::nullopt;
}

} // namespace tarnix

namespace tarnix {

void ReportUnreadableBody(NotificationController& toast, const char* what, const std::exception& error)
{
    qCWarning(footballLog).noquote() << what << "cannot be read:" << error.what();
    toast.ShowNotification(Term(QT_TRANSLATE_NOOP("Term", "Network Error")));
}

} // namespace tarnix
