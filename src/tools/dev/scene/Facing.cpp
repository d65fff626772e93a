#include "tools/dev/scene/Facing.h"

namespace tarnix {

QQuaternion Facing::along(QVector3D forward)
{
    if (forward.isNull()) {
        return {};
    }
    // Straight up or down leaves no level right-hand side; the world's depth then stands in for up.
    const QVector3D worldUp
        = QVector3D::crossProduct(forward, {0, 1, 0}).isNull() ? QVector3D(0, 0, -1) : QVector3D(0, 1, 0);
    return QQuaternion::fromDirection(-forward.normalized(), worldUp);
}

} // namespace tarnix
