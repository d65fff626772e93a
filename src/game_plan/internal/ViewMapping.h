#pragma once

#include <QMatrix4x4>
#include <QSizeF>
#include <QVector3D>

namespace tarnix {

/// How a 3D view draws the points of one node: through its perspective camera onto its pixels.
struct ViewMapping {
    /// The camera's and the node's transforms into the scene.
    QMatrix4x4 camera;
    QMatrix4x4 node;
    /// The camera's vertical field of view, degrees.
    float fieldOfView = 90;
    /// The view's, in pixels; an empty view draws nothing.
    QSizeF size;

    /// Pixels a unit of the node's space that the view draws across a line through `point` running along `along`,
    /// measured square to the line as drawn, for a width in the direction `across`; both directions are in the node's
    /// space and of unit length. 0 where the point lies behind the camera or the view is empty.
    [[nodiscard]] double PixelsAcross(QVector3D point, QVector3D along, QVector3D across) const;
};

} // namespace tarnix
