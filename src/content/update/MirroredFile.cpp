/*
 * Fetches one file from the content host or its backup and lets the caller's reader decide whether
 * the body is usable. `Fetch` drives `Attempt`, and the failure count they share lasts as long as
 * the object.
 */
#include "content/update/MirroredFile.h"

#include "content/internal/ContentLog.h"
#include "data/Feeds.h"
#include "platform/Endpoints.h"

namespace tarnix {

MirroredFile::MirroredFile(
    WebClient& web, const Endpoints& endpoints, const QString& path, const char* unreadableLine, bool doubledSlash)
    : web(web)
    , primary(endpoints.At(
          Endpoints::Host::Content, (doubledSlash ? "//quorvel22/database/" : "/quorvel22/database/") + path))
    , backup(endpoints.At(Endpoints::Host::Backup, "/database/" + path))
    , unreadableLine(unreadableLine)
{
}

Task<MirroredFile::Result> MirroredFile::Fetch(Reader read)
{
    Result result = co_await Attempt(primary, read);
    // `Attempt` has already counted its own failure, so 1 means the first ever. After a second
    // failure the count is 2, and later fetches return the primary's result alone.
    if (!result.Ok() && getAttempts == 1) {
        result = co_await Attempt(backup, read);
    }
    co_return result;
}

Task<MirroredFile::Result> MirroredFile::Attempt(QUrl url, Reader read)
{
    Result result;
    result.response = co_await web.Get(url);
    if (!result.response.Ok()) {
        qCWarning(contentLog).noquote() << ": Error:" << result.response.error;
    } else {
        try {
            read(result.response.body);
        } catch (const FeedError& error) {
            qCWarning(contentLog).nospace() << unreadableLine << ": " << error.what();
            result.readable = false;
        }
    }
    // A body that the reader refuses counts just like a failed request.
    getAttempts += result.Ok() ? 0 : 1;
    co_return result;
}

} // namespace tarnix
