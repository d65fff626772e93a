#pragma once

#include <QPointF>
#include <QVector3D>

namespace tarnix {

/// Playing styles that change a tactics spot.
inline constexpr int extraFrontman = 10;
inline constexpr int offensiveWingback = 11;
inline constexpr int defensiveFullBack = 12;
inline constexpr int fullBackFinisher = 21;

/// The tactics view's attacking and defending spots: a figure's neutral spot plus an offset (dx sideways, dy toward
/// the opponent's goal) by position, playing style and the team mentality, 0 most defensive to 4 most attacking.
class TacticsPositions {
public:
    /// (dx, dy); a position code outside 0..12, or a mentality outside 0..4 for a back, gives (`height`, `width`).
    [[nodiscard]] static QPointF AttackOffset(
        int positionInt, int playingStyle, int mentality, float width, float height);
    [[nodiscard]] static QPointF DefendOffset(int positionInt, float width, float height);

    /// The spot for a figure standing at `neutral` on a pitch map of `mapWidth` × `mapHeight`: x grows by
    /// dx × one hundredth of the height, y by dy × one hundredth of the width.
    [[nodiscard]] QVector3D SetAttackPos(
        QVector3D neutral, int positionInt, int playingStyle, float width, float height) const;
    [[nodiscard]] QVector3D SetDefendPos(QVector3D neutral, int positionInt, float width, float height) const;

    int teamMentality = 2;
    float mapWidth = 1;
    float mapHeight = 1;

private:
    [[nodiscard]] QVector3D Moved(QVector3D neutral, QPointF offset) const;
};

} // namespace tarnix
