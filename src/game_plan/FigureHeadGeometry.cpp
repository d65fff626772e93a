/*
 * Builds a sphere round the origin as an indexed triangle mesh, all in the constructor. A grid of
 * rings from the +y pole to the −y pole gives the vertices, row by row, and the index loop joins
 * them into two triangles a cell, so it depends on that order. The stride and attributes then
 * describe the raw bytes of `Vertex`.
 */
#include "game_plan/FigureHeadGeometry.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

namespace tarnix {
namespace {

struct Vertex {
    QVector3D position;
    QVector3D normal;
};

} // namespace

FigureHeadGeometry::FigureHeadGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    std::vector<Vertex> vertices;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        // The last segment repeats the first one's place, so a ring holds `segments + 1` vertices,
        // the row length that `at` multiplies by.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
            const QVector3D normal(
                std::sin(polar) * std::cos(azimuth), std::cos(polar), -std::sin(polar) * std::sin(azimuth));
            vertices.push_back({radius * normal, normal});
        }
    }
    std::vector<quint32> indexes;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto at = [](int r, int s) { return static_cast<quint32>(r * (segments + 1) + s); };
            // Counter-clockwise seen from outside.
            indexes.insert(indexes.end(), {at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1)});
            indexes.insert(indexes.end(), {at(ring, segment), at(ring + 1, segment + 1), at(ring, segment + 1)});
        }
    }
    // `QByteArray` copies the bytes, so the local vectors may go when the constructor ends.
    setVertexData(QByteArray(
        reinterpret_cast<const char*>(vertices.data()), static_cast<qsizetype>(vertices.size() * sizeof(Vertex))));
    setIndexData(QByteArray(
        reinterpret_cast<const char*>(indexes.data()), static_cast<qsizetype>(indexes.size() * sizeof(quint32))));
    setStride(sizeof(Vertex));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    // The position's three floats put the normal at byte 12.
    addAttribute(
        QQuick3DGeometry::Attribute::NormalSemantic, offsetof(Vertex, normal), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    setBounds({-radius, -radius, -radius}, {radius, radius, radius});
}

} // namespace tarnix
