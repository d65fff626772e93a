#pragma once

#include <QQuick3DGeometry>

#include <initializer_list>
#include <vector>

namespace tarnix {

/// Where one attribute of a vertex lies in it. The position always comes first.
struct MeshAttribute {
    QQuick3DGeometry::Attribute::Semantic semantic;
    int offset;
};

/// Gives a geometry its triangles: raw vertices of `stride` bytes, three corners a triangle, and the attributes after
/// the position, all of them 32-bit floats.
void SetTriangles(QQuick3DGeometry& geometry, const QByteArray& vertices, int stride,
    const std::vector<quint32>& corners, std::initializer_list<MeshAttribute> attributes);
/// The same with corners of 16 bits, half the room, for a mesh of at most 65,536 vertices.
void SetTriangles(QQuick3DGeometry& geometry, const QByteArray& vertices, int stride,
    const std::vector<quint16>& corners, std::initializer_list<MeshAttribute> attributes);

template<class Vertex, class Corner>
void SetTriangles(QQuick3DGeometry& geometry, const std::vector<Vertex>& vertices, const std::vector<Corner>& corners,
    std::initializer_list<MeshAttribute> attributes)
{
    SetTriangles(geometry,
        QByteArray(
            reinterpret_cast<const char*>(vertices.data()), static_cast<qsizetype>(vertices.size() * sizeof(Vertex))),
        sizeof(Vertex), corners, attributes);
}

} // namespace tarnix
