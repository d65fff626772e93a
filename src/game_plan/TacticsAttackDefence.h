#pragma once

#include "game_plan/OffsideLines.h"

namespace tarnix {

/// Mode codes of the trees' "modeInt".
enum class GamePlanMode { Neutral, Defend, Attack };

/// Switches both sides' shapes; the sides always take opposite modes. Each side's default defensive line is
/// measured the first time it defends after a start step.
class TacticsAttackDefence {
public:
    TacticsAttackDefence(GamePlanField& field, OffsideLines& offsidelines);

    void Neutral();
    void Defend();
    void Attack();
    void ResetDefaultDefenseLines() { defaultDefLinesSet = false; }
    void ResetOpponentDefaultDefenseLines() { opponentDefaultDefLinesSet = false; }

    [[nodiscard]] GamePlanMode Mode() const { return mode; }

    bool defaultDefLinesSet = false;
    bool opponentDefaultDefLinesSet = false;

private:
    void Send(Side side, GamePlanMode to);

    GamePlanField& field;
    OffsideLines& offsidelines;
    GamePlanMode mode = GamePlanMode::Neutral;
};

} // namespace tarnix
