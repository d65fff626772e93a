#pragma once

#include <QObject>
#include <QUrlQuery>

namespace tarnix {

/// Delivers the link that opened or re-activated the application; on a desktop, the one on the command line.
class LinkReceiver : public QObject {
    Q_OBJECT

public:
    void Deliver(const QUrl& link) { emit linkActivated(QUrlQuery(link)); }

signals:
    void linkActivated(const QUrlQuery& query);
};

} // namespace tarnix
