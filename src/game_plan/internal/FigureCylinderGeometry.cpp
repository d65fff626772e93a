#include "game_plan/internal/FigureCylinderGeometry.h"
#include "ui/TriangleMesh.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

namespace tarnix {

FigureCylinderGeometry::FigureCylinderGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    std::vector<LitVertex> vertices;
    std::vector<quint32> indexes;
    const auto around = [](int segment) {
        const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
        return QVector3D(std::cos(azimuth), 0, -std::sin(azimuth));
    };
    // The side, smooth: a pair of corners, bottom and top, at each step round.
    for (int segment = 0; segment <= segments; ++segment) {
        const QVector3D out = around(segment);
        vertices.push_back({radius * out - QVector3D(0, halfHeight, 0), out});
        vertices.push_back({radius * out + QVector3D(0, halfHeight, 0), out});
    }
    for (int segment = 0; segment < segments; ++segment) {
        const auto bottom = static_cast<quint32>(2 * segment);
        // Counter-clockwise seen from outside.
        indexes.insert(indexes.end(), {bottom, bottom + 2, bottom + 3, bottom, bottom + 3, bottom + 1});
    }
    // The caps, flat: a centre and a ring each.
    for (const float side : {-1.0F, 1.0F}) {
        const QVector3D normal(0, side, 0);
        const auto centre = static_cast<quint32>(vertices.size());
        vertices.push_back({halfHeight * normal, normal});
        for (int segment = 0; segment < segments; ++segment) {
            vertices.push_back({radius * around(segment) + halfHeight * normal, normal});
        }
        for (int segment = 0; segment < segments; ++segment) {
            const quint32 here = centre + 1 + static_cast<quint32>(segment);
            const quint32 next = centre + 1 + static_cast<quint32>((segment + 1) % segments);
            // Round the top counter-clockwise seen from above, the bottom seen from below.
            indexes.insert(indexes.end(), {centre, side > 0 ? here : next, side > 0 ? next : here});
        }
    }
    SetLitTriangles(*this, vertices, indexes);
    setBounds({-radius, -halfHeight, -radius}, {radius, halfHeight, radius});
}

} // namespace tarnix
