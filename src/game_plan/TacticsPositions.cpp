/*
 * Turns a position code, playing style and mentality into an offset and adds it, scaled to the
 * pitch map, to a figure's neutral spot. The static methods pick offsets without object state;
 * SetAttackPos adds `teamMentality` to the choice, and Moved scales by the object's own `mapWidth`
 * and `mapHeight`. The `width` and `height` arguments count only as the offset for input that the
 * tables do not cover.
 */
#include "game_plan/TacticsPositions.h"

#include <array>

namespace tarnix {
namespace {

using Row = std::array<QPointF, 5>;

constexpr int GK = 0;
constexpr int CB = 1;
constexpr int LB = 2;
constexpr int RB = 3;
constexpr int lastPosition = 12;

const Row centreBack {QPointF(1, 0), QPointF(1, 5), QPointF(1, 10), QPointF(1, 15), QPointF(1, 20)};
// Differs from `centreBack` only at mentality 4: 75 forward instead of 20.
const Row frontmanCentreBack {QPointF(1, 0), QPointF(1, 5), QPointF(1, 10), QPointF(1, 15), QPointF(1, 75)};
const Row wingback {QPointF(1, 0), QPointF(1, 45), QPointF(1, 65), QPointF(1, 70), QPointF(1, 75)};
const Row defensiveBack {QPointF(1, 0), QPointF(1, 5), QPointF(1, 12), QPointF(1, 18), QPointF(1, 23)};
const Row leftFinisher {QPointF(0, 0), QPointF(10, 45), QPointF(15, 65), QPointF(16, 70), QPointF(17, 75)};
const Row rightFinisher {QPointF(0, 0), QPointF(-10, 45), QPointF(-15, 65), QPointF(-16, 70), QPointF(-17, 75)};

} // namespace

QPointF TacticsPositions::AttackOffset(int positionInt, int playingStyle, int mentality, float width, float height)
{
    const QPointF outside(height, width);
    if (positionInt < GK || positionInt > lastPosition) {
        return outside;
    }
    if (positionInt == GK) {
        return {0, 0};
    }
    // Codes 4 to 12 are settled before the mentality is checked, so an out-of-range mentality does
    // not affect them.
    if (positionInt > RB) {
        return {1, 10};
    }
    if (mentality < 0 || mentality > 4) {
        return outside;
    }
    // Also the row for a style that does not fit the position, such as a centre back with
    // `offensiveWingback` or a full back with `extraFrontman`.
    const Row* row = &centreBack;
    if (positionInt == CB) {
        row = playingStyle == extraFrontman ? &frontmanCentreBack : &centreBack;
    } else if (playingStyle == offensiveWingback) {
        row = &wingback;
    } else if (playingStyle == defensiveFullBack) {
        row = &defensiveBack;
    } else if (playingStyle == fullBackFinisher) {
        row = positionInt == LB ? &leftFinisher : &rightFinisher;
    }
    return (*row)[mentality];
}

QPointF TacticsPositions::DefendOffset(int positionInt, float width, float height)
{
    if (positionInt < GK || positionInt > lastPosition) {
        return {height, width};
    }
    return positionInt == GK ? QPointF(0, 0) : QPointF(1, -10);
}

QVector3D TacticsPositions::Moved(QVector3D neutral, QPointF offset) const
{
    // On a map of 100 × 50, a wingback's offset (1, 65) at mentality 2 moves the figure by 0.5 in
    // x and 65 in y.
    const float unitWidth = mapWidth / 100;
    const float unitHeight = mapHeight / 100;
    return {neutral.x() + float(offset.x()) * unitHeight, neutral.y() + float(offset.y()) * unitWidth, neutral.z()};
}

QVector3D TacticsPositions::SetAttackPos(
    QVector3D neutral, int positionInt, int playingStyle, float width, float height) const
{
    return Moved(neutral, AttackOffset(positionInt, playingStyle, teamMentality, width, height));
}

QVector3D TacticsPositions::SetDefendPos(QVector3D neutral, int positionInt, float width, float height) const
{
    return Moved(neutral, DefendOffset(positionInt, width, height));
}

} // namespace tarnix
