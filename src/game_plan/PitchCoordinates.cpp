/*
 * Converts between 0..100 pitch coordinates and world points by way of a grid node. Placing scales
 * a coordinate to a column and row and returns the centre of that cell; reading finds the cell
 * under a point and scales its column and row back. Because both directions pass through whole
 * nodes, a round trip can lose up to a cell.
 */
#include "game_plan/PitchCoordinates.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

QVector3D PitchGrid::NodePosition(int column, int row) const
{
    return origin + QVector3D((float(column) + 0.5F) * spacing, 0, -(float(row) + 0.5F) * spacing);
}

int PitchGrid::NearestIndex(QVector3D point) const
{
    // Dividing by the spacing and rounding down gives the cell that holds the point, whose centre
    // is the nearest node. On the default grid x = -50, z = 30 gives column 2 (2.5 / 1.05) and row
    // 3 (3.6 / 1.05), so index 302.
    const auto cell = [this](float offset, int count) {
        return std::clamp(static_cast<int>(std::floor(offset / spacing)), 0, count - 1);
    };
    return cell(origin.z() - point.z(), depth) * width + cell(point.x() - origin.x(), width);
}

PitchCoordinates::PitchCoordinates(PitchGrid grid)
    : grid(grid)
{
}

QVector3D PitchCoordinates::ConvertCoordinatesToWorldSpace(int _xPos, int _yPos) const
{
    const float w = float(grid.width) / 100;
    const float d = float(grid.depth) / 100;
    const int x = std::clamp(_xPos, 0, 99);
    const int y = std::clamp(_yPos, 0, 99);
    // The cast drops the fraction: on 64 rows y = 10 gives 6.4, so row 6, which reads back as
    // 9.375.
    return grid.NodePosition(static_cast<int>(w * float(x)), static_cast<int>(d * float(y)));
}

QVector2D PitchCoordinates::ConvertWorldSpaceToCoordinates(QVector3D point) const
{
    const float w = float(grid.width) / 100;
    const float d = float(grid.depth) / 100;
    const int index = grid.NearestIndex(point);
    const int row = index / grid.width;
    return {float(index % grid.width) / w, float(row) / d};
}

QVector3D PitchCoordinates::ConvertOpponentCoordinatesToWorldSpace(int _xPos, int _yPos) const
{
    const float w = float(grid.width) / 100;
    const float d = float(grid.depth) / 100;
    const int x = std::clamp(_xPos, 0, 99);
    const int y = std::clamp(_yPos, 0, 99);
    // Counts from the far corner. With 100 columns x = 99 gives column 1 and x = 1 gives column
    // 99; x = 0 would give 100 and is held at 99.
    return grid.NodePosition(std::min(static_cast<int>(w * float(100 - x)), grid.width - 1),
        std::min(static_cast<int>(d * float(100 - y)), grid.depth - 1));
}

QVector2D PitchCoordinates::ConvertOpponentWorldSpaceToCoordinates(QVector3D point) const
{
    const float w = float(grid.width) / 100;
    const float d = float(grid.depth) / 100;
    const int index = grid.NearestIndex(point);
    const int row = index / grid.width;
    return {float(grid.width - index % grid.width) / w, float(grid.depth - row) / d};
}

} // namespace tarnix
