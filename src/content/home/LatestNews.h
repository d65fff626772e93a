#pragma once

#include "data/Feeds.h"
#include "platform/TaskScope.h"
#include "shell/navigation/Screen.h"

namespace tarnix {

class WebClient;

/// The news pages of the home screen, fetched once after that screen has been in view for a while.
class LatestNews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QList<QUrl> images READ Images NOTIFY changed)

public:
    LatestNews(FrameLoop& loop, WebClient& web, QUrl address, const Screen& home);

    Q_INVOKABLE void OpenWebLink(int page) const;

    [[nodiscard]] QList<QUrl> Images() const;

signals:
    void changed();

private:
    void FollowHome();
    Task<> CountDown();
    Task<> GetRequest();

    FrameLoop& loop;
    WebClient& web;
    QUrl address;
    const Screen& home;
    /// What is left of it, as of `shownSince`.
    Duration startTimer = std::chrono::seconds(2);
    Duration shownSince {};
    bool fetchPending = true;
    std::vector<NewsEntry> entries;
    TaskScope countdown;
    TaskScope fetch;
};

} // namespace tarnix
