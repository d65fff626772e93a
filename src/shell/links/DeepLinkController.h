#pragma once

#include "data/CardIdentity.h"

#include <QObject>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace tarnix {

/// Acts on incoming links as soon as the player database is in place. A link that makes no sense is ignored.
class DeepLinkController : public QObject {
    Q_OBJECT

public:
    void Receive(const QUrlQuery& link);
    void DatabaseReady();

    /// A card's name, or the empty text.
    std::function<QString(PlayerId)> playerName;

signals:
    void playerRequested(tarnix::PlayerId id);
    void managerRequested(int id);

private:
    void Dispatch(const QUrlQuery& link);
    void SearchPlayers(const QString& idArray) const;
    static void ShowSquad(const QString& locationArray);

    bool databaseReady = false;
    QList<QUrlQuery> waiting;
};

} // namespace tarnix
