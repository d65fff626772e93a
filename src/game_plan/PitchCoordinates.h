#pragma once

#include <QVector2D>
#include <QVector3D>

namespace tarnix {

/// The lattice of W × D nodes that lies flat over the pitch: columns along the world x axis (the pitch's length,
/// column 0 at the user's goal line), rows toward −z, so that a side's left is on its left as it attacks. World
/// units are metres, y points up.
struct PitchGrid {
    [[nodiscard]] QVector3D NodePosition(int column, int row) const;
    /// Of the node nearest to `point`, as row × W + column; a point off the grid takes the nearest edge node.
    [[nodiscard]] int NearestIndex(QVector3D point) const;
    [[nodiscard]] float Length() const { return float(width) * spacing; }
    [[nodiscard]] float Breadth() const { return float(depth) * spacing; }

    /// A hundred columns make each coordinate a column of its own.
    int width = 100;
    int depth = 64;
    /// Metres between two nodes: a pitch of 105 × 67.2 m.
    float spacing = 1.05F;
    /// The outer corner of node (0, 0)'s cell; by default the pitch's centre is the world's origin.
    QVector3D origin {-52.5F, 0, 33.6F};
};

/// Turns places on the grid into pitch coordinates of either side and back. A coordinate pair runs 0..100: x from the
/// side's own goal line along the pitch, y across it. The own side counts from node (0, 0), the opponent from the
/// opposite corner. Placing takes whole numbers and limits them to 0..99; reading gives reals. Single precision
/// throughout, as the trees' figures depend on it.
class PitchCoordinates {
public:
    explicit PitchCoordinates(PitchGrid grid = {});

    [[nodiscard]] const PitchGrid& Grid() const { return grid; }

    [[nodiscard]] QVector3D ConvertCoordinatesToWorldSpace(int _xPos, int _yPos) const;
    [[nodiscard]] QVector2D ConvertWorldSpaceToCoordinates(QVector3D point) const;
    /// A coordinate 0 would be one past the last column or row: it takes the last.
    [[nodiscard]] QVector3D ConvertOpponentCoordinatesToWorldSpace(int _xPos, int _yPos) const;
    [[nodiscard]] QVector2D ConvertOpponentWorldSpaceToCoordinates(QVector3D point) const;

    [[nodiscard]] QVector3D SetCoordinates(int x, int y) const { return ConvertCoordinatesToWorldSpace(x, y); }
    [[nodiscard]] QVector2D GetCoordinates(QVector3D point) const { return ConvertWorldSpaceToCoordinates(point); }
    [[nodiscard]] QVector3D SetOpponentCoordinates(int x, int y) const
    {
        return ConvertOpponentCoordinatesToWorldSpace(x, y);
    }
    [[nodiscard]] QVector2D GetOpponentCoordinates(QVector3D point) const
    {
        return ConvertOpponentWorldSpaceToCoordinates(point);
    }

private:
    PitchGrid grid;
};

} // namespace tarnix
