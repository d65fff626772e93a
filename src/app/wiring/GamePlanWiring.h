#pragma once

#include "app/wiring/ManagersWiring.h"
#include "squad/game_plan/GameplanManager.h"
#include "squad/game_plan/OppositionManager.h"

namespace tarnix {

/// The game plan: its screen and menu entry, its opponent, and its part in every category press.
class GamePlanWiring : public QObject {
    Q_OBJECT

public:
    GamePlanWiring(
        Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, ManagersWiring& managers);

    Guarded<GameplanManager> gameplan;
    const OppositionQuery oppositionQuery;
    Guarded<OppositionManager> opposition;
    Screen& screen;
    CatergoryButtonScript& button;
};

} // namespace tarnix
