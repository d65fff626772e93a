#pragma once

#include "data/PlayerRequest.h"

#include <QObject>

namespace tarnix {

/// Lets any list open a player or a manager without knowing their screens.
class Controller : public QObject {
    Q_OBJECT

public:
    void OpenPlayer(const PlayerRequest& request) { emit playerRequested(request); }
    void OpenManager(int id, bool fromMyTeam = false) { emit managerRequested(id, fromMyTeam); }

signals:
    void playerRequested(const tarnix::PlayerRequest& request);
    void managerRequested(int id, bool fromMyTeam);
};

} // namespace tarnix
