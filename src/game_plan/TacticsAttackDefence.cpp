/*
 * Switches the teams between shapes by pointing each figure's tree at another marker and giving it
 * the matching mode code. Figures get their new destinations before a default defensive line is
 * measured, and a flag for each side limits that measuring to the first time after a reset.
 */
#include "game_plan/TacticsAttackDefence.h"

namespace tarnix {

TacticsAttackDefence::TacticsAttackDefence(GamePlanField& field, OffsideLines& offsidelines)
    : field(field)
    , offsidelines(offsidelines)
{
}

void TacticsAttackDefence::Send(Side side, GamePlanMode to)
{
    // Indexed by the mode code, so the order must match `GamePlanMode`: Defend is 1 and takes
    // "defendPosTransform".
    constexpr const char* markers[] = {"neutralPosTransform", "defendPosTransform", "attackPosTransform"};
    for (GamePlanFigure& figure : field.Team(side)) {
        BehaviourVariables& variables = figure.tree->Variables();
        variables.Set("currentDestination", variables.Get<Marker*>(markers[static_cast<int>(to)]));
        variables.Set("modeInt", static_cast<int>(to));
    }
}

void TacticsAttackDefence::Neutral()
{
    mode = GamePlanMode::Neutral;
    Send(Side::Own, GamePlanMode::Neutral);
    Send(Side::Opponent, GamePlanMode::Neutral);
}

void TacticsAttackDefence::Defend()
{
    mode = GamePlanMode::Defend;
    Send(Side::Own, GamePlanMode::Defend);
    Send(Side::Opponent, GamePlanMode::Attack);
    // Sets the flag and tests its old value in one step.
    if (!std::exchange(defaultDefLinesSet, true)) {
        offsidelines.SetDefaultDefLineX();
    }
}

void TacticsAttackDefence::Attack()
{
    mode = GamePlanMode::Attack;
    Send(Side::Own, GamePlanMode::Attack);
    Send(Side::Opponent, GamePlanMode::Defend);
    if (!std::exchange(opponentDefaultDefLinesSet, true)) {
        offsidelines.SetOpponentDefaultDefLineX();
    }
}

} // namespace tarnix
