#pragma once

#include "game_plan/GamePlanField.h"
#include "platform/TaskScope.h"

namespace tarnix {

/// Each side's offside line (its deepest counted figure) and attack line (its most advanced), published every step
/// as globals in the side's own frame, and the two line objects that glide to the offside lines.
class OffsideLines {
public:
    OffsideLines(FrameLoop& loop, GamePlanField& field);

    /// `CalculateOffsideLines`, `CalculateOpponentOffsideLines`, `SetOffsideLinePosition`,
    /// `SetOpponentsOffsideLinePosition`.
    void Step(float seconds);
    void CalculateOffsideLines();
    void CalculateOpponentOffsideLines();
    void SetOffsideLinePosition(float seconds);
    void SetOpponentsOffsideLinePosition(float seconds);

    /// 0.3 s later, the side's default defensive line from its defend markers.
    void SetDefaultDefLineX();
    void SetOpponentDefaultDefLineX();
    [[nodiscard]] int GetDefaultDefensiveLinePosition() const;
    [[nodiscard]] int GetOpponentDefaultDefensiveLinePosition() const;

    /// The line objects' world positions.
    [[nodiscard]] QVector3D OffsideLineGameobject() const { return offsideLineGameobject; }
    [[nodiscard]] QVector3D OpponentsOffsideLineGameobject() const { return opponentsOffsideLineGameobject; }
    /// Both line objects stand on their targets.
    [[nodiscard]] bool AtRest() const;

    int offsideLine = 0;
    int attackLine = 0;
    int opponentOffsideLine = 0;
    int opponentAttackLine = 0;
    int defaultDefLinePosX = 0;
    int opponentDefaultDefLinePosX = 0;

    /// Seconds.
    static constexpr float smoothTime = 0.1F;

private:
    /// The smallest and largest truncated x of the side's counted figures, in its frame.
    [[nodiscard]] std::pair<int, int> Extent(
        Side side, const std::function<QVector3D(const GamePlanFigure&)>& at) const;
    [[nodiscard]] QVector3D LineTarget(Side side, QVector3D current) const;
    Task<> MeasureDefaultLine(Side side);

    GamePlanField& field;
    QVector3D offsideLineGameobject;
    QVector3D opponentsOffsideLineGameobject;
    QVector3D velocity;
    QVector3D opponentVelocity;
    TaskScope measurements;
};

} // namespace tarnix
