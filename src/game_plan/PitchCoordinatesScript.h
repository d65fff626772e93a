#pragma once

#include "game_plan/GamePlanField.h"
#include "game_plan/SquadStarters.h"

#include <QList>
#include <QPointF>

namespace tarnix {

/// Places each side's neutral markers and measures its default formation length.
class PitchCoordinatesScript {
public:
    explicit PitchCoordinatesScript(GamePlanField& field);

    /// From the squad's starters: slot i at (LocationX, 100 − LocationY) in the own frame.
    void SetAllNeutralPositions(const SquadStarters& squad);
    /// From the opposition formation's (LocationX, LocationY), slot 11 first. He stands by the own rule in his frame,
    /// (LocationX, 100 − LocationY), so that his flanks face ours.
    void SetAllOpponentNeutralPositions(const QList<QPointF>& formation1);
    void CalculateDefaultFormationLength();
    void CalculateOpponentsDefaultFormationLength();

private:
    void CalculateFormationLength(Side side, const char* defenseLine, const char* attackLine);

    GamePlanField& field;
};

} // namespace tarnix
