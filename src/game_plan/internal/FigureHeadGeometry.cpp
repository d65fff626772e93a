/*
 * Builds a sphere once, in the constructor, as a grid of rings from the top pole to the bottom
 * one, joined by two triangles a cell.
 */
#include "game_plan/internal/FigureHeadGeometry.h"
#include "ui/TriangleMesh.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

namespace tarnix {

FigureHeadGeometry::FigureHeadGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    std::vector<LitVertex> vertices;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        // Runs to `segments` inclusive: the last corner of a ring repeats the first one's place,
        // so the index sums below need no wrap-around. That makes 9 rings of 13 corners, 117 in
        // all.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
            const QVector3D normal(
                std::sin(polar) * std::cos(azimuth), std::cos(polar), -std::sin(polar) * std::sin(azimuth));
            // On a sphere about the origin the unit direction outward is also the normal.
            vertices.push_back({radius * normal, normal});
        }
    }
    std::vector<quint32> indexes;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // Corners lie ring by ring, 13 to a ring: ring 1, segment 2 is corner 15.
            const auto at = [](int r, int s) { return static_cast<quint32>(r * (segments + 1) + s); };
            // Counter-clockwise seen from outside.
            indexes.insert(indexes.end(), {at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1)});
            indexes.insert(indexes.end(), {at(ring, segment), at(ring + 1, segment + 1), at(ring, segment + 1)});
        }
    }
    SetLitTriangles(*this, vertices, indexes);
    setBounds({-radius, -radius, -radius}, {radius, radius, radius});
}

} // namespace tarnix
