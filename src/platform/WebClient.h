#pragma once

#include "platform/Task.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>

namespace tarnix {

struct Response {
    enum class Outcome { Success, ConnectionFailure, HttpError, WriteFailure };

    [[nodiscard]] bool Ok() const { return outcome == Outcome::Success; }

    Outcome outcome = Outcome::Success;
    QString error;
    /// With an error status, the server's page about it. Empty when the body went into a file.
    QByteArray body;
};

struct RequestOptions {
    /// Called with 0 to 1 while a body of known length arrives.
    std::function<void(double)> progress;
    /// When set, the body goes into this file instead of the response. A failure leaves no file.
    QString file;
};

/// True for http and https addresses, the only ones that are requested or opened.
[[nodiscard]] bool IsWebAddress(const QUrl& url);

/// Sends web requests. Stopping the task that awaits one aborts it.
class WebClient {
    Q_DECLARE_TR_FUNCTIONS(tarnix::WebClient)

public:
    Task<Response> Get(QUrl url);
    Task<Response> Get(QUrl url, RequestOptions options);

    /// A transfer that makes no progress for this long is a connection failure.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(20);

private:
    QNetworkAccessManager network;
};

} // namespace tarnix
