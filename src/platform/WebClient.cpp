/*
 * Fetches a web address into memory or a file and turns the result into one Response. Get opens
 * its sink before it sends the request, a readyRead handler moves each part into that sink, and
 * the coroutine waits for the reply to finish. Two scope guards cover both returning and being
 * destroyed while waiting: one aborts the reply, the other removes an incomplete file.
 */
#include "platform/WebClient.h"

#include "platform/Awaitables.h"
#include "platform/Guarded.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkReply>
#include <QScopeGuard>

namespace tarnix {
namespace {

constexpr int firstRedirectStatus = 300;

Response Failure(Response::Outcome outcome, const QString& error)
{
    return {.outcome = outcome, .error = error};
}

// The status goes first because Qt also reports a 404 as a network error, which would hide that
// the server answered. Without an answer the status reads as 0 and the network error decides.
Response Verdict(const QNetworkReply& reply)
{
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status >= firstRedirectStatus) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return Failure(Response::Outcome::HttpError, QString("HTTP %1 %2").arg(status).arg(reason).trimmed());
    }
    // An expired transfer timeout ends in this error, and so does Get's own abort after a failed
    // write, which is why Get looks at `written` first.
    if (reply.error() == QNetworkReply::OperationCanceledError) {
        return Failure(Response::Outcome::ConnectionFailure, WebClient::tr("The connection timed out"));
    }
    if (reply.error() != QNetworkReply::NoError) {
        return Failure(Response::Outcome::ConnectionFailure, reply.errorString());
    }
    return {};
}

} // namespace

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

Task<Response> WebClient::Get(QUrl url)
{
    return Get(std::move(url), RequestOptions());
}

Task<Response> WebClient::Get(QUrl url, RequestOptions options)
{
    if (!IsWebAddress(url)) {
        co_return Failure(Response::Outcome::ConnectionFailure, tr("Not a web address: %1").arg(url.toString()));
    }
    const bool toFile = !options.file.isEmpty();
    QFile file(options.file);
    QBuffer buffer;
    QIODevice& sink = toFile ? static_cast<QIODevice&>(file) : buffer;
    // Unbuffered, so that a full disk shows in the write that hits it.
    if (!sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        co_return Failure(Response::Outcome::WriteFailure, sink.errorString());
    }
    auto discard = qScopeGuard([&] {
        if (toFile) {
            file.remove();
        }
    });

    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    const std::unique_ptr<QNetworkReply, QScopedPointerDeleteLater> reply(network.get(request));
    // Runs before the reply is released. The handlers go first, since abort() emits signals and
    // they refer to locals of this coroutine.
    const auto abort = qScopeGuard([&] {
        reply->disconnect(&sink);
        reply->abort();
    });
    bool written = true;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &sink, [&] {
        const QByteArray part = reply->readAll();
        if (written && sink.write(part) != part.size()) {
            written = false;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &sink, [&](qint64 received, qint64 total) {
        // Qt gives a total of -1 for an unknown length; 512 of 2048 bytes reports 0.25.
        if (options.progress && total > 0) {
            Attempt("Showing progress",
                [&] { options.progress(static_cast<double>(received) / static_cast<double>(total)); });
        }
    });
    co_await Emitted(reply.get(), &QNetworkReply::finished);

    Response response = written ? Verdict(*reply) : Failure(Response::Outcome::WriteFailure, sink.errorString());
    if (response.Ok()) {
        discard.dismiss();
    }
    if (response.Ok() || response.outcome == Response::Outcome::HttpError) {
        response.body = buffer.data();
    }
    co_return response;
}

} // namespace tarnix
