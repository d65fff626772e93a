/*
 * Stands both teams at their neutral places and then measures how far each formation stretches
 * from its own goal line. Placing comes first, since the measuring reads the marker positions back
 * through each figure's behaviour tree. The results go into the field's global variables under a
 * pair of names for each side.
 */
#include "game_plan/PitchCoordinatesScript.h"

#include <climits>

namespace tarnix {

PitchCoordinatesScript::PitchCoordinatesScript(GamePlanField& field)
    : field(field)
{
}

void PitchCoordinatesScript::SetAllNeutralPositions(const SquadStarters& squad)
{
    for (int i = 0; i < teamSize; ++i) {
        const QPointF location = squad.starters[i].location;
        GamePlanFigure& figure = field.Team(Side::Own)[i];
        // The fraction is cut before the flip: a location of (20, 30.7) becomes the coordinates
        // (20, 70).
        figure.neutral.position
            = field.Pitch().SetCoordinates(static_cast<int>(location.x()), 100 - static_cast<int>(location.y()));
        figure.PlaceOnce(figure.neutral.position);
    }
    CalculateDefaultFormationLength();
}

void PitchCoordinatesScript::SetAllOpponentNeutralPositions(const QList<QPointF>& formation1)
{
    // A list shorter than the team leaves the remaining figures where they are. Index 0 is slot 11
    // here, while on the own side it is slot 1.
    for (int i = 0; i < teamSize && i < formation1.size(); ++i) {
        GamePlanFigure& figure = field.Team(Side::Opponent)[i];
        figure.neutral.position = field.Pitch().SetOpponentCoordinates(
            static_cast<int>(formation1[i].x()), 100 - static_cast<int>(formation1[i].y()));
        figure.PlaceOnce(figure.neutral.position);
    }
    CalculateOpponentsDefaultFormationLength();
}

void PitchCoordinatesScript::CalculateDefaultFormationLength()
{
    CalculateFormationLength(Side::Own, "defenseLineXPos", "attackLineXPos");
}

void PitchCoordinatesScript::CalculateOpponentsDefaultFormationLength()
{
    CalculateFormationLength(Side::Opponent, "opponentDefenseLineXPos", "opponentAttackLineXPos");
}

void PitchCoordinatesScript::CalculateFormationLength(Side side, const char* defenseLine, const char* attackLine)
{
    // The extremes start reversed, so that the first counted figure replaces both.
    int smallest = INT_MAX;
    int largest = INT_MIN;
    for (int i = 0; i < teamSize; ++i) {
        if (!Counted(side, i)) {
            continue;
        }
        // Through the tree's variable, which is what the tasks read.
        const Marker* neutral = field.Team(side)[i].tree->Variables().Get<Marker*>("neutralPosTransform");
        // Each side is read in its own frame, where x grows away from its own goal. The smallest x
        // is therefore the defence line and the largest the attack line for both: counted figures
        // at 20, 35 and 48 give 20 and 48.
        const QVector2D at = side == Side::Own ? field.Pitch().GetCoordinates(neutral->position)
                                               : field.Pitch().GetOpponentCoordinates(neutral->position);
        smallest = std::min(smallest, static_cast<int>(at.x()));
        largest = std::max(largest, static_cast<int>(at.x()));
    }
    field.Globals().Set(defenseLine, smallest);
    field.Globals().Set(attackLine, largest);
}

} // namespace tarnix
