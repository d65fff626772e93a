#pragma once

#include <QQuick3DGeometry>
#include <qqmlintegration.h>

namespace tarnix {

/// A cylinder of radius 50 and height 100 about its centre, upright along y, the size of the built-in one, in few
/// facets: a figure's torso, legs and dot are a few pixels across, and the software renderer shades every corner of
/// each of the 110 copies that the figures draw.
class FigureCylinderGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float radius = 50;
    static constexpr float halfHeight = 50;
    static constexpr int segments = 16;

    explicit FigureCylinderGeometry(QQuick3DObject* parent = nullptr);
};

} // namespace tarnix
