/*
 * Counts two seconds of home screen time, then fetches the news pages and publishes them through
 * `changed`. `FollowHome` pauses and resumes the countdown as the screen goes and comes; the
 * request runs in a scope of its own, so leaving the screen does not stop it.
 */
#include "content/home/LatestNews.h"

#include "content/internal/ContentLog.h"
#include "platform/FrameLoop.h"
#include "platform/WebClient.h"
#include "platform/device/Browser.h"

namespace tarnix {

LatestNews::LatestNews(FrameLoop& loop, WebClient& web, QUrl address, const Screen& home)
    : loop(loop)
    , web(web)
    , address(std::move(address))
    , home(home)
    , countdown(loop)
    , fetch(loop)
{
    connect(&home, &Screen::shownChanged, this, &LatestNews::FollowHome);
    FollowHome();
}

void LatestNews::FollowHome()
{
    if (countdown.IsBusy()) {
        // Leaving after 1.5 s keeps 0.5 s for the next visit.
        startTimer -= loop.Now() - shownSince;
        countdown.StopAll();
    }
    if (fetchPending && home.IsShown()) {
        shownSince = loop.Now();
        countdown.Start(CountDown());
    }
}

Task<> LatestNews::CountDown()
{
    co_await Wait(startTimer);
    // Cleared before the request, so one that fails is not repeated on a later visit.
    fetchPending = false;
    fetch.Start(GetRequest());
}

Task<> LatestNews::GetRequest()
{
    const Response response = co_await web.Get(address);
    if (!response.Ok()) {
        qCWarning(contentLog).noquote() << ": Error:" << response.error;
        co_return;
    }
    entries = ParseNews(response.body);
    emit changed();
}

void LatestNews::OpenWebLink(int page) const
{
    if (const QUrl& link = entries.at(page).webLink; !link.isEmpty()) {
        OpenInBrowser(link);
    }
}

QList<QUrl> LatestNews::Images() const
{
    QList<QUrl> images;
    std::ranges::transform(entries, std::back_inserter(images), &NewsEntry::image);
    return images;
}

} // namespace tarnix
