/*
 * Reduces each side's figures to a deepest and a most advanced x, publishes both as globals, and
 * moves a line object after the deepest one. One scan, Extent, serves both the live positions and
 * the defend markers; the markers give the default defensive line, measured by a delayed task. The
 * scan works in the side's own frame, while the line objects are kept in world positions.
 */
#include "game_plan/OffsideLines.h"

#include "game_plan/internal/SmoothDamp.h"

#include <climits>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

} // namespace

OffsideLines::OffsideLines(FrameLoop& loop, GamePlanField& field)
    : field(field)
    , offsideLineGameobject(field.Pitch().SetCoordinates(0, 50))
    , opponentsOffsideLineGameobject(field.Pitch().SetOpponentCoordinates(0, 50))
    , measurements(loop)
{
}

// The lines are calculated first, because the objects' targets are made from the values just
// stored; the other order would have them chase the previous step's lines.
void OffsideLines::Step(float seconds)
{
    CalculateOffsideLines();
    CalculateOpponentOffsideLines();
    SetOffsideLinePosition(seconds);
    SetOpponentsOffsideLinePosition(seconds);
}

// `at` picks which point of a figure is measured. Example: counted figures at x 12.8, 30.2 and
// 71.9 truncate to 12, 30 and 71, which gives {12, 71}. If no figure counts, the pair stays
// {INT_MAX, INT_MIN}.
std::pair<int, int> OffsideLines::Extent(Side side, const std::function<QVector3D(const GamePlanFigure&)>& at) const
{
    int smallest = INT_MAX;
    int largest = INT_MIN;
    for (int i = 0; i < teamSize; ++i) {
        if (!Counted(side, i)) {
            continue;
        }
        const QVector3D point = at(field.Team(side)[i]);
        // The cast truncates towards zero, so -0.5 becomes 0, not -1.
        const auto x = static_cast<int>(
            (side == Side::Own ? field.Pitch().GetCoordinates(point) : field.Pitch().GetOpponentCoordinates(point))
                .x());
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    return {smallest, largest};
}

void OffsideLines::CalculateOffsideLines()
{
    std::tie(offsideLine, attackLine) = Extent(Side::Own, &GamePlanFigure::Position);
    field.Globals().Set("currentOffsideLine", offsideLine);
    field.Globals().Set("attackLine", attackLine);
}

void OffsideLines::CalculateOpponentOffsideLines()
{
    std::tie(opponentOffsideLine, opponentAttackLine) = Extent(Side::Opponent, &GamePlanFigure::Position);
    field.Globals().Set("opponentCurrentOffsideLine", opponentOffsideLine);
    field.Globals().Set("opponentAttackLine", opponentAttackLine);
}

QVector3D OffsideLines::LineTarget(Side side, QVector3D current) const
{
    const QVector3D at = side == Side::Own ? field.Pitch().SetCoordinates(offsideLine, 50)
                                           : field.Pitch().SetOpponentCoordinates(opponentOffsideLine, 50);
    // Only x comes from the line. Keeping the object's own y and z means that it glides along the
    // pitch and that AtRest measures the distance in x alone.
    return {at.x(), current.y(), current.z()};
}

void OffsideLines::SetOffsideLinePosition(float seconds)
{
    // The velocity lives in a member because the spring needs it again at the next step. Each line
    // has its own, so the two never disturb each other.
    offsideLineGameobject = SmoothDamp(
        offsideLineGameobject, LineTarget(Side::Own, offsideLineGameobject), velocity, smoothTime, seconds);
}

void OffsideLines::SetOpponentsOffsideLinePosition(float seconds)
{
    opponentsOffsideLineGameobject = SmoothDamp(opponentsOffsideLineGameobject,
        LineTarget(Side::Opponent, opponentsOffsideLineGameobject), opponentVelocity, smoothTime, seconds);
}

bool OffsideLines::AtRest() const
{
    // A spring comes ever closer without arriving: a millimetre is there.
    constexpr float near = 0.001F;
    // Distance alone is not enough: an object 0.0005 from its target but still moving at 0.2 is
    // passing through, not resting.
    return (offsideLineGameobject - LineTarget(Side::Own, offsideLineGameobject)).length() < near
        && (opponentsOffsideLineGameobject - LineTarget(Side::Opponent, opponentsOffsideLineGameobject)).length() < near
        && velocity.length() < near && opponentVelocity.length() < near;
}

void OffsideLines::SetDefaultDefLineX()
{
    measurements.Start(MeasureDefaultLine(Side::Own));
}

void OffsideLines::SetOpponentDefaultDefLineX()
{
    measurements.Start(MeasureDefaultLine(Side::Opponent));
}

int OffsideLines::GetDefaultDefensiveLinePosition() const
{
    // Reads the defend markers instead of the live positions, so the result does not depend on
    // where the figures stand at that moment.
    return Extent(Side::Own, [](const GamePlanFigure& figure) { return figure.defend.position; }).first;
}

int OffsideLines::GetOpponentDefaultDefensiveLinePosition() const
{
    return Extent(Side::Opponent, [](const GamePlanFigure& figure) { return figure.defend.position; }).first;
}

Task<> OffsideLines::MeasureDefaultLine(Side side)
{
    // The markers are read after the wait, so changes made to them during it are counted.
    co_await Wait(300ms);
    if (side == Side::Own) {
        defaultDefLinePosX = GetDefaultDefensiveLinePosition();
        // The member and the global are set together, so the trees and C++ callers see the same
        // line.
        field.Globals().Set("defaultDefLineXPos", defaultDefLinePosX);
    } else {
        opponentDefaultDefLinePosX = GetOpponentDefaultDefensiveLinePosition();
        field.Globals().Set("opponentDefaultDefLineXPos", opponentDefaultDefLinePosX);
    }
}

} // namespace tarnix
