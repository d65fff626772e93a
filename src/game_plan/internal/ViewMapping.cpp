#include "game_plan/internal/ViewMapping.h"

#include <QtMath>

#include <cmath>

namespace tarnix {

double ViewMapping::PixelsAcross(QVector3D point, QVector3D along, QVector3D across) const
{
    if (size.isEmpty()) {
        return 0;
    }
    // Into the camera's space, where it looks along −z. Directions go through the linear part alone, which keeps a
    // small width exact however far the point lies.
    const QMatrix4x4 toCamera = camera.inverted() * node;
    const QVector3D seen = toCamera.map(point);
    const double depth = -seen.z();
    if (depth <= 0) {
        return 0;
    }
    // Pixels a unit at a depth of one.
    const double focal = size.height() / 2 / std::tan(qDegreesToRadians(double(fieldOfView)) / 2);
    // How the drawn point moves, in pixels, for a unit step along `direction`: the derivative of focal * (x, y) /
    // depth.
    const auto drawnStep = [&](QVector3D direction) {
        const QVector3D step = toCamera.mapVector(direction);
        return QPointF(focal * (step.x() * depth + seen.x() * step.z()) / (depth * depth),
            focal * (step.y() * depth + seen.y() * step.z()) / (depth * depth));
    };
    const QPointF line = drawnStep(along);
    const QPointF width = drawnStep(across);
    const double lineLength = std::hypot(line.x(), line.y());
    // A line that runs straight at the camera is drawn as wide as its width.
    if (lineLength < 1e-9) {
        return std::hypot(width.x(), width.y());
    }
    return std::abs(line.x() * width.y() - line.y() * width.x()) / lineLength;
}

} // namespace tarnix
