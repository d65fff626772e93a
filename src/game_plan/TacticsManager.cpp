/*
 * Runs the tactics view: it works out where each figure stands in the current shape, walks the
 * figures there frame by frame, and computes which part of the pitch the camera must show. A new
 * squad or shape passes through `ShapeSpot`, then either sets the figure at once or starts its
 * walk. Each change of a figure comes back through the model's signal and refreshes the framing.
 * The shape must be set before the spots are computed, because they depend on it.
 */
#include "game_plan/TacticsManager.h"

#include "platform/FrameLoop.h"

#include <QQuaternion>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnix {
namespace {

/// The pitch map: the own half, in metres.
constexpr float mapWidth = 68;
constexpr float mapHeight = 52.5F;

/// Map units about the pitch's lines that the view shows: beside the touchlines, and behind a goal line, which the
/// goal's depth takes.
constexpr float besideRoom = 2.95F;
constexpr float behindRoom = 3.5F;
/// Map units beyond the furthest figure that a team in its own half leaves for his name.
constexpr float nameRoom = 8;

} // namespace

// Frames the near half at least and the whole pitch at most. With the opponent hidden and the
// furthest figure at y = 60, the upper end is 68 and the height 71.5; with no figure beyond the
// halfway line it is 60.5 and 64.
QRectF Framing(const TacticsFigures& figures, bool opponentShown, float mapWidth, float mapHeight)
{
    float far = 2 * mapHeight + behindRoom;
    if (!opponentShown) {
        float furthest = mapHeight;
        for (int i = 0; i < figures.rowCount(); ++i) {
            furthest = std::max(furthest, figures.At(i).at.y());
        }
        far = std::min(far, furthest + nameRoom);
    }
    return {-besideRoom, -behindRoom, mapWidth + 2 * besideRoom, far + behindRoom};
}

// Widens the framed part to the view's proportions without cutting any of it. The centre tends
// toward the halfway line but is held back so that the part starts no later than `framed`. For a
// framed size of 73.9 by 64 from y = -3.5 and a ratio of 1.5, the length is 110.85 and the centre
// 51.925 instead of 52.5.
QRectF ShownPart(QRectF framed, qreal lengthPerBreadth, float mapHeight)
{
    // The lower limit keeps a view without length from dividing by zero.
    const qreal breadth = std::max(framed.width(), framed.height() / std::max(lengthPerBreadth, 0.01));
    const qreal length = breadth * lengthPerBreadth;
    const qreal centre = std::min(framed.top() + length / 2, std::max<qreal>(mapHeight, framed.center().y()));
    return {framed.center().x() - breadth / 2, centre - length / 2, breadth, length};
}

// Finds the nearest camera place, looking along -z, from which all four turned corners are in
// view. The camera is centred on their bounds in x and y and then moved back as far as the most
// demanding corner needs.
QVector3D TacticsCamera(QRectF shown, QVector3D pitchRotation, bool lying, qreal aspect, qreal fieldOfView)
{
    // As the view turns the pitch: on its side about the centre of `shown`, then by the finger's angles, the
    // scene's frame turning the other way about x.
    const QQuaternion turn = QQuaternion::fromEulerAngles(-pitchRotation.x(), pitchRotation.y(), pitchRotation.z())
        * QQuaternion::fromEulerAngles(0, 0, lying ? -90 : 0);
    const QPointF centre = shown.center();
    QList<QVector3D> corners;
    for (const QPointF corner : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()}) {
        corners.append(turn.rotatedVector(QVector3D(QPointF(corner - centre))));
    }
    qreal left = std::numeric_limits<qreal>::infinity();
    qreal right = -left;
    qreal bottom = left;
    qreal top = -left;
    for (const QVector3D& corner : corners) {
        left = std::min<qreal>(left, corner.x());
        right = std::max<qreal>(right, corner.x());
        bottom = std::min<qreal>(bottom, corner.y());
        top = std::max<qreal>(top, corner.y());
    }
    const qreal x = (left + right) / 2;
    const qreal y = (bottom + top) / 2;
    // Half the visible height at distance 1; `across` is the same for the width. At a field of
    // view of 90 degrees it is 1, so a flat part 100 high needs a distance of 50.
    const qreal up = std::tan(qDegreesToRadians(fieldOfView) / 2);
    const qreal across = up * std::max(aspect, 0.01);
    qreal z = 0;
    for (const QVector3D& corner : corners) {
        // A corner tilted toward the camera has a larger z, which adds to the distance it needs.
        z = std::max(z, corner.z() + std::max(std::abs(corner.x() - x) / across, std::abs(corner.y() - y) / up));
    }
    return QVector3D(float(x), float(y), float(z));
}

TacticsManager::TacticsManager(FrameLoop& loop, std::function<bool()> hasOpponent)
    : loop(loop)
    , hasOpponent(std::move(hasOpponent))
{
    tacticsPositions.mapWidth = mapWidth;
    tacticsPositions.mapHeight = mapHeight;
    // A scope for each figure, so that one walk can be stopped or replaced without touching the
    // others.
    for (std::size_t i = 0; i < squadPlayerTacticsScriptList.size(); ++i) {
        moves.push_back(std::make_unique<TaskScope>(loop));
    }
    // Walking figures signal at each step, so the frame follows them while they move.
    connect(&figures, &QAbstractItemModel::dataChanged, this, &TacticsManager::UpdateFramed);
    UpdateFramed();
}

// Only starters whose place, position or playing style changed are set anew, and they jump to
// their spot in the current shape instead of walking.
void TacticsManager::SetSquad(const SquadStarters& squad)
{
    for (int i = 0; i < 11; ++i) {
        const SquadStarter& starter = squad.starters[i];
        Spots& spots = squadPlayerTacticsScriptList[i];
        // As the squad screen places a slot: LocationY across, LocationX up at two hundredths of the height.
        const QVector3D neutralPos(
            float(starter.location.y()) * mapWidth / 100, float(starter.location.x()) * mapHeight / 100 * 2, 0);
        // A new overall or name changes the label alone; a figure on its way goes on.
        if (neutralPos == spots.neutralPos && starter.positionInt == spots.positionInt
            && starter.playingStyle == spots.playingStyle) {
            figures.SetLabel(i, starter.label);
            continue;
        }
        spots.neutralPos = neutralPos;
        spots.positionInt = starter.positionInt;
        spots.playingStyle = starter.playingStyle;
        // Must come before the figure is set, or a walk still running would carry it on to its old
        // destination.
        moves[i]->StopAll();
        figures.Set(i, {ShapeSpot(spots), starter.label, starter.positionInt});
    }
}

void TacticsManager::EnableTacticsMode()
{
    tacticsMode = true;
    rotateBool = true;
    emit tacticsModeChanged();
    // The first test covers an empty function, whose call would throw.
    ShowOpposition(hasOpponent && hasOpponent());
    emit benchPanelWanted(false);
}

void TacticsManager::DisableTacticsMode()
{
    tacticsMode = false;
    rotateBool = false;
    ResetPitchRotation();
    emit tacticsModeChanged();
    ShowOpposition(false);
    emit benchPanelWanted(true);
}

void TacticsManager::OppositionFormation1()
{
    ShowOpposition(true);
}

void TacticsManager::ShowOpposition(bool shown)
{
    if (oppositionShown != shown) {
        oppositionShown = shown;
        emit oppositionShownChanged();
        UpdateFramed();
    }
}

void TacticsManager::UpdateFramed()
{
    // Called for each step of each figure, so it signals only when the rectangle really differs.
    if (const QRectF now = Framing(figures, oppositionShown, mapWidth, mapHeight); now != framed) {
        framed = now;
        emit framedChanged();
    }
}

void TacticsManager::ResetPitchRotation()
{
    pitchRotation = {};
    emit pitchRotationChanged();
}

void TacticsManager::ShowAttackTactics()
{
    // The attack shape works on this copy. A change to `tacticsPositions` afterwards reaches it at
    // the next call, while the defending shape uses the live object.
    attackPositions = tacticsPositions;
    SetShape(Shape::attack);
    for (int i = 0; i < 11; ++i) {
        MovePlayer(i, ShapeSpot(squadPlayerTacticsScriptList[i]));
    }
}

void TacticsManager::ShowDefendingTactics()
{
    SetShape(Shape::defend);
    for (int i = 0; i < 11; ++i) {
        MovePlayer(i, ShapeSpot(squadPlayerTacticsScriptList[i]));
    }
}

void TacticsManager::ReturnPlayersToNeutralPositions()
{
    SetShape(Shape::neutral);
    for (int i = 0; i < 11; ++i) {
        MovePlayer(i, ShapeSpot(squadPlayerTacticsScriptList[i]));
    }
}

void TacticsManager::SetShape(Shape shown)
{
    if (shape != shown) {
        shape = shown;
        emit shapeChanged();
    }
}

// Computes from the neutral place each time, not from the last shape, so switching back and forth
// does not add up shifts. The result is also stored in `spots`.
QVector3D TacticsManager::ShapeSpot(Spots& spots) const
{
    switch (shape) {
    case Shape::attack:
        spots.attackPos = attackPositions.SetAttackPos(
            spots.neutralPos, spots.positionInt, spots.playingStyle, testWidthPos, testHeightPos);
        return spots.attackPos;
    case Shape::defend:
        spots.defendPos
            = tacticsPositions.SetDefendPos(spots.neutralPos, spots.positionInt, testWidthPos, testHeightPos);
        return spots.defendPos;
    case Shape::neutral:
        break;
    }
    return spots.neutralPos;
}

// Moves no figure: the new value can show only when spots are next computed.
void TacticsManager::teamMentalityToggleChange(int value)
{
    tacticsPositions.teamMentality = value;
    emit teamMentalityChanged();
}

void TacticsManager::MovePlayer(int player, QVector3D destination)
{
    moves[player]->Restart(Moving(player, destination));
}

// The parameters are taken by value because the coroutine lives on after `MovePlayer` has
// returned.
Task<> TacticsManager::Moving(int player, QVector3D destination)
{
    // Read before the first wait, so that the first step covers the time since the start.
    Duration last = loop.Now();
    // The limit is squared, about 0.00001 map units. A figure already there finishes without
    // waiting for a frame.
    while ((figures.At(player).at - destination).lengthSquared() >= 1e-10F) {
        co_await NextFrame();
        const Duration now = loop.Now();
        // Scaled by the time passed, so the pace does not depend on the frame rate: at 20 units
        // per second a frame of 0.05 s moves the figure 1 unit.
        const float step = playerSpeed * std::chrono::duration<float>(now - last).count();
        last = now;
        const QVector3D from = figures.At(player).at;
        const QVector3D way = destination - from;
        // A step that would reach or pass the destination ends on it, which prevents overshooting
        // and also covers a zero distance that has no direction.
        const QVector3D to = way.length() <= step ? destination : from + way.normalized() * step;
        // Snaps the last thousandth, so that the figure ends exactly on its spot.
        figures.Move(player, (to - destination).length() < 0.001F ? destination : to);
    }
}

bool TacticsManager::IsMoving() const
{
    return std::ranges::any_of(moves, [](const auto& move) { return move->IsBusy(); });
}

// Mirrors a formation place on both axes into the far half. Depth 25, across 30 gives x = 47.6 and
// y = 78.75; depth 0 is the far goal line at 105 and depth 50 the halfway line at 52.5.
QPointF TacticsManager::OpponentAt(QPointF spot) const
{
    return {mapWidth * (1 - spot.y() / 100), mapHeight * (2 - spot.x() / 50)};
}

QRectF TacticsManager::ShownPart(QRectF framed, qreal lengthPerBreadth) const
{
    return tarnix::ShownPart(framed, lengthPerBreadth, mapHeight);
}

QVector3D TacticsManager::CameraPosition(
    QRectF shown, QVector3D pitchRotation, bool lying, qreal aspect, qreal fieldOfView)
{
    return TacticsCamera(shown, pitchRotation, lying, aspect, fieldOfView);
}

void TacticsManager::RotatePitch(float dX, float dY)
{
    if (!rotateBool || (dX == 0 && dY == 0)) {
        return;
    }
    // A vertical drag tilts the pitch within 0 to 100 degrees; a sideways drag turns it without
    // limit.
    rot.setX(std::clamp(rot.x() + dY * speed, 0.0F, 100.0F));
    rot.setZ(rot.z() - dX * speed);
    pitchRotation = {rot.x(), rot.y(), -rot.z()};
    emit pitchRotationChanged();
}

} // namespace tarnix
