#pragma once

#include <QQuick3DGeometry>
#include <QVector3D>

#include <cstddef>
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

/// A corner of a lit mesh: its position, then the normal by which it is lit.
struct LitVertex {
    QVector3D position;
    QVector3D normal;
};

template<class Vertex, class Corner>
void SetTriangles(QQuick3DGeometry& geometry, const std::vector<Vertex>& vertices, const std::vector<Corner>& corners,
    std::initializer_list<MeshAttribute> attributes)
{
    SetTriangles(geometry,
        QByteArray(
            reinterpret_cast<const char*>(vertices.data()), static_cast<qsizetype>(vertices.size() * sizeof(Vertex))),
        sizeof(Vertex), corners, attributes);
}

/// Gives a geometry the lit triangles of `vertices`, three `corners` a triangle.
template<class Corner>
void SetLitTriangles(
    QQuick3DGeometry& geometry, const std::vector<LitVertex>& vertices, const std::vector<Corner>& corners)
{
    SetTriangles(geometry, vertices, corners,
        {{QQuick3DGeometry::Attribute::NormalSemantic, static_cast<int>(offsetof(LitVertex, normal))}});
}

} // namespace tarnix
