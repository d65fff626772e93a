/*
 * Keeps six tactic numbers, three for each side, until SetGlobalManagerTactics writes them into
 * the global store under the names that the position tasks read.
 */
#include "game_plan/GamePlanCoachController.h"

namespace tarnix {

void GamePlanCoachController::SetManagerTactics(int sRange, int dLine, int compact)
{
    supportRange = sRange;
    defensiveLine = dLine;
    compactness = compact;
}

void GamePlanCoachController::SetOpponentManagerTactics(int sRange, int dLine, int compact)
{
    opponentSupportRange = sRange;
    opponentDefensiveLine = dLine;
    opponentCompactness = compact;
}

// Writes the six together, so a side that was not set goes out as 0, the bottom of the tactics'
// scale.
void GamePlanCoachController::SetGlobalManagerTactics(BehaviourVariables& globals) const
{
    globals.Set("supportRange", supportRange);
    globals.Set("defensiveLine", defensiveLine);
    globals.Set("compactness", compactness);
    globals.Set("opponentSupportRange", opponentSupportRange);
    globals.Set("opponentDefensiveLine", opponentDefensiveLine);
    globals.Set("opponentCompactness", opponentCompactness);
}

} // namespace tarnix
