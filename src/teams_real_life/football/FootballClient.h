#pragma once

#include "platform/WebClient.h"
#include "teams_real_life/football/FootballQueries.h"

#include <QTimeZone>
#include <qqmlintegration.h>

namespace tarnix {

class NotificationController;

/// Counts the requests under way for one loading indicator.
class LoadingIndicator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The requests own it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    /// Shows the indicator while it lives, also when its task is stopped.
    class Hold {
    public:
        explicit Hold(LoadingIndicator* indicator);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        LoadingIndicator* indicator;
    };

    [[nodiscard]] bool IsShown() const { return holds > 0; }

signals:
    void shownChanged();

private:
    int holds = 0;
};

/// Sends the queries of the football service and tells the user of a failed transfer. Nothing is cached on disk.
class FootballClient {
public:
    using WallClock = std::function<QDateTime()>;

    FootballClient(WebClient& web, const Endpoints& endpoints, NotificationController& toast,
        FootballSettings settings, WallClock wallClock = QDateTime::currentDateTimeUtc,
        QTimeZone zone = QTimeZone::systemTimeZone());

    /// The device's date now.
    [[nodiscard]] QDate Today() const;
    [[nodiscard]] QUrl Address(FootballQuery query, const QueryValues& values) const;
    /// The body of a successful answer. Otherwise the toast says why (the term "Network Error" for a player's season,
    /// whose transport error goes to the log) and the result is empty.
    Task<std::optional<QByteArray>> Fetch(FootballQuery query, QueryValues values, LoadingIndicator* indicator);

    const FootballSettings settings;
    WallClock wallClock;
    QTimeZone zone;

private:
    WebClient& web;
    const Endpoints& endpoints;
    NotificationController& toast;
};

} // namespace tarnix

namespace tarnix {

/// The failed state of a body that cannot be read: the reason goes to the log, the toast says "Network Error".
void ReportUnreadableBody(NotificationController& toast, const char* what, const std::exception& error);

} // namespace tarnix
