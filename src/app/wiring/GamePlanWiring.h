#pragma once

#include "app/wiring/ManagersWiring.h"
#include "squad/game_plan/GameplanManager.h"
#include "squad/game_plan/OppositionManager.h"
#include "squad/game_plan/TacticsManager.h"

namespace tarnix {

/// The game plan: its screen and menu entry, its opponent, and its part in every category press; and the squad's
/// tactics view, which the squad screen opens through `tacticsButton`.
class GamePlanWiring : public QObject {
    Q_OBJECT

public:
    GamePlanWiring(
        Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, ManagersWiring& managers);

    /// The squad screen's starters, for the game plan and the tactics view alike.
    void SetSquad(const SquadStarters& squad);

    Guarded<GameplanManager> gameplan;
    const OppositionQuery oppositionQuery;
    Guarded<OppositionManager> opposition;
    Guarded<TacticsManager> tactics;
    Screen& screen;
    CatergoryButtonScript& button;
    Screen& tacticsScreen;
    /// Not in the menu: the squad screen's tactics button presses it.
    CatergoryButtonScript& tacticsButton;
};

} // namespace tarnix
