/*
 * Hands raw vertex and corner bytes to a QQuick3DGeometry and describes their layout to it. Both
 * overloads end in one template and differ only in the width of a corner, which must be told to Qt
 * along with the bytes.
 */
#include "ui/TriangleMesh.h"

namespace tarnix {
namespace {

// `cornerType` must match the size of `Corner`, since the corners are passed on as plain bytes:
// four a corner for U32Type, two for U16Type.
template<class Corner>
void SetCorners(QQuick3DGeometry& geometry, const QByteArray& vertices, int stride, const std::vector<Corner>& corners,
    std::initializer_list<MeshAttribute> attributes, QQuick3DGeometry::Attribute::ComponentType cornerType)
{
    geometry.setVertexData(vertices);
    // QByteArray copies the bytes, so the caller's vector need not outlive the call.
    geometry.setIndexData(QByteArray(
        reinterpret_cast<const char*>(corners.data()), static_cast<qsizetype>(corners.size() * sizeof(Corner))));
    geometry.setStride(stride);
    geometry.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    geometry.addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    for (const MeshAttribute& attribute : attributes) {
        geometry.addAttribute(attribute.semantic, attribute.offset, QQuick3DGeometry::Attribute::F32Type);
    }
    // This offset counts in the index data, not in a vertex.
    geometry.addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, cornerType);
}

} // namespace

void SetTriangles(QQuick3DGeometry& geometry, const QByteArray& vertices, int stride,
    const std::vector<quint32>& corners, std::initializer_list<MeshAttribute> attributes)
{
    SetCorners(geometry, vertices, stride, corners, attributes, QQuick3DGeometry::Attribute::U32Type);
}

void SetTriangles(QQuick3DGeometry& geometry, const QByteArray& vertices, int stride,
    const std::vector<quint16>& corners, std::initializer_list<MeshAttribute> attributes)
{
    SetCorners(geometry, vertices, stride, corners, attributes, QQuick3DGeometry::Attribute::U16Type);
}

} // namespace tarnix
