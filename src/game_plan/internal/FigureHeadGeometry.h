#pragma once

#include <QQuick3DGeometry>
#include <qqmlintegration.h>

namespace tarnix {

/// A sphere of radius 50 about its centre, the size of the built-in one, in few facets: a figure's head is a few
/// pixels across, and the built-in sphere's many small triangles cost a software renderer most of a frame.
class FigureHeadGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float radius = 50;
    static constexpr int rings = 8;
    static constexpr int segments = 12;

    explicit FigureHeadGeometry(QQuick3DObject* parent = nullptr);
};

} // namespace tarnix
