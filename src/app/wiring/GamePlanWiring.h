#pragma once

#include "app/wiring/ManagersWiring.h"
#include "game_plan/GameplanManager.h"
#include "game_plan/OppositionManager.h"
#include "game_plan/TacticsManager.h"

namespace tarnix {

/// The game plan: its screen and menu entry, its opponent, and its part in every category press; and the tactics view,
/// which the squad screen shows on its pitch.
class GamePlanWiring : public QObject {
    Q_OBJECT

public:
    GamePlanWiring(
        Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, ManagersWiring& managers);

    /// The squad screen's starters, for the game plan and the tactics view alike.
    void SetSquad(const SquadStarters& squad);

    [[nodiscard]] GameplanManager& Gameplan() { return gameplan; }
    [[nodiscard]] OppositionManager& Opposition() { return opposition; }
    [[nodiscard]] TacticsManager& Tactics() { return tactics; }
    [[nodiscard]] CatergoryButtonScript& Button() const { return button; }

private:
    Guarded<GameplanManager> gameplan;
    const OppositionQuery oppositionQuery;
    Guarded<OppositionManager> opposition;
    Guarded<TacticsManager> tactics;
    Screen& screen;
    CatergoryButtonScript& button;
};

} // namespace tarnix
