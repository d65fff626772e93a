#pragma once

#include "game_plan/BehaviourVariables.h"

namespace tarnix {

/// Both managers' tactics: support range, defensive line and compactness. Storing reaches the trees only through
/// `SetGlobalManagerTactics`, at a start step.
class GamePlanCoachController {
public:
    void SetManagerTactics(int sRange, int dLine, int compact);
    void SetOpponentManagerTactics(int sRange, int dLine, int compact);
    void SetGlobalManagerTactics(BehaviourVariables& globals) const;

    int supportRange = 0;
    int defensiveLine = 0;
    int compactness = 0;
    int opponentSupportRange = 0;
    int opponentDefensiveLine = 0;
    int opponentCompactness = 0;
};

} // namespace tarnix
