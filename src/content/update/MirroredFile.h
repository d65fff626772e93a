#pragma once

#include "platform/WebClient.h"

namespace tarnix {

class Endpoints;

/// A file that the content server and its backup both hold. The backup is asked once per run, after the first failure.
class MirroredFile {
public:
    /// Reads a body, and throws `FeedError` when it is not the file.
    using Reader = std::function<void(const QByteArray&)>;

    struct Result {
        [[nodiscard]] bool Ok() const { return response.Ok() && readable; }

        Response response;
        bool readable = true;
    };

    /// `path` lies below the hosts' database folders; `unreadableLine` is logged for a body that the reader refuses.
    MirroredFile(WebClient& web, const Endpoints& endpoints, const QString& path, const char* unreadableLine,
        bool doubledSlash = false);

    Task<Result> Fetch(Reader read);
    [[nodiscard]] int FailedAttempts() const { return getAttempts; }

private:
    Task<Result> Attempt(QUrl url, Reader read);

    WebClient& web;
    QUrl primary;
    QUrl backup;
    const char* unreadableLine;
    int getAttempts = 0;
};

} // namespace tarnix
