#pragma once

#include "platform/TaskScope.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The toast that tells the outcome of what the user asked for. A new notice replaces the one shown.
class NotificationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(bool open MEMBER open NOTIFY changed)

public:
    explicit NotificationController(FrameLoop& loop);

    void ShowNotification(const QString& description) { Show(description, false); }
    /// "137 Results", or "No Results".
    void ShowResultCount(qsizetype count);
    /// The same, but "0 Results" for none.
    void ShowListSize(qsizetype count) { Show(QString::number(count) + ' ' + tr("Results"), true); }
    /// A count belongs to the list that it counts: it goes when the user leaves for the home screen. Any other notice
    /// stays its time.
    void HideResultCount();
    void ShowComingSoonNotification() { ShowNotification(tr("Coming Soon..")); }
    /// The latest notice, also after it has gone.
    [[nodiscard]] QString Text() const { return text; }

signals:
    void changed();

private:
    void Show(const QString& description, bool count);
    Task<> Display();
    void SetOpen(bool shown);

    QString text;
    bool open = false;
    bool counting = false;
    TaskScope display;
};

} // namespace tarnix
