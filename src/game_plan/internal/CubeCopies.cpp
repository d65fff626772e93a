/*
 * Bakes the copies of an instancing table into one coloured triangle mesh. The setters store their
 * value and, once the component is complete, rebuild at once; a change signalled by the table
 * rebuilds too. Build reads the table, has Copies turn the entries within the box into cubes, then
 * replaces the geometry's data and bounds as a whole.
 */
#include "game_plan/internal/CubeCopies.h"
#include "ui/TriangleMesh.h"

#include <QMatrix4x4>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace tarnix {

CubeCopies::CubeCopies(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
}

void CubeCopies::SetInstancing(QQuick3DInstancing* table)
{
    if (table == instancing) {
        return;
    }
    // The old table's connection must go before the new one overwrites `tableChanged`, or the old
    // table would go on triggering builds.
    disconnect(tableChanged);
    instancing = table;
    if (instancing != nullptr) {
        tableChanged = connect(instancing, &QQuick3DInstancing::instanceTableChanged, this, [this] {
            if (complete) {
                Build();
            }
        });
    }
    // With a null table this build empties the mesh.
    if (complete) {
        Build();
    }
    emit instancingChanged();
}

void CubeCopies::SetLow(QVector3D corner)
{
    // `std::exchange` stores the new corner and yields the old one, so setting an equal corner
    // neither rebuilds nor signals.
    if (std::exchange(low, corner) != corner) {
        if (complete) {
            Build();
        }
        emit partChanged();
    }
}

void CubeCopies::SetHigh(QVector3D corner)
{
    if (std::exchange(high, corner) != corner) {
        if (complete) {
            Build();
        }
        emit partChanged();
    }
}

void CubeCopies::componentComplete()
{
    QQuick3DGeometry::componentComplete();
    // Set before the build, so that later changes rebuild by themselves; the values set until now
    // were only stored, and this one build takes them all in.
    complete = true;
    Build();
}

CubeCopies::Mesh CubeCopies::Copies(
    const QQuick3DInstancing::InstanceTableEntry* entries, int count, QVector3D low, QVector3D high)
{
    // The cube's corner `i` lies on the positive side of x, y and z where bits 0, 1 and 2 of `i` are set. Each face
    // is two triangles whose corners run counter-clockwise seen from outside.
    static constexpr std::array<quint32, faces * 6> triangles {
        5, 1, 3, 5, 3, 7, // +x
        0, 4, 6, 0, 6, 2, // -x
        2, 6, 7, 2, 7, 3, // +y
        0, 1, 5, 0, 5, 4, // -y
        4, 5, 7, 4, 7, 6, // +z
        1, 0, 2, 1, 2, 3, // -z
    };
    // Tests only the copy's origin, so a cube at the edge may reach outside the box. The high side
    // is excluded: of two parts meeting at x = 100, a copy placed at exactly 100 falls in the
    // second alone, and none is drawn twice.
    const auto inPart = [&](const QQuick3DInstancing::InstanceTableEntry& entry) {
        const QVector3D place(entry.row0.w(), entry.row1.w(), entry.row2.w());
        return place.x() >= low.x() && place.y() >= low.y() && place.z() >= low.z() && place.x() < high.x()
            && place.y() < high.y() && place.z() < high.z();
    };
    // Room for the part's copies alone, a few of the table's.
    const auto kept = static_cast<std::size_t>(std::count_if(entries, entries + std::max(count, 0), inPart));
    Mesh mesh;
    mesh.vertices.reserve(kept * cubeCorners);
    mesh.corners.reserve(kept * triangles.size());
    for (int copy = 0; copy < count; ++copy) {
        const QQuick3DInstancing::InstanceTableEntry& entry = entries[copy];
        if (!inPart(entry)) {
            continue;
        }
        // The entry holds the upper three rows of the transform, the translation in each `w`; the
        // last row completes the affine matrix.
        const QMatrix4x4 placed(entry.row0.x(), entry.row0.y(), entry.row0.z(), entry.row0.w(), entry.row1.x(),
            entry.row1.y(), entry.row1.z(), entry.row1.w(), entry.row2.x(), entry.row2.y(), entry.row2.z(),
            entry.row2.w(), 0, 0, 0, 1);
        // The triangle table counts corners from 0 within a cube, so each copy shifts it by the
        // vertices already there: in the second kept copy, corner 5 becomes 13.
        const auto first = static_cast<quint32>(mesh.vertices.size());
        for (int corner = 0; corner < cubeCorners; ++corner) {
            const QVector3D local = halfSize
                * QVector3D((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
            mesh.vertices.push_back({placed.map(local), entry.color});
        }
        for (const quint32 corner : triangles) {
            mesh.corners.push_back(first + corner);
        }
    }
    return mesh;
}

void CubeCopies::Build()
{
    // Stays 0 without a table, so that Copies reads nothing through the pointer.
    int count = 0;
    const QByteArray table = instancing != nullptr ? instancing->instanceBuffer(&count) : QByteArray();
    const Mesh mesh
        = Copies(reinterpret_cast<const QQuick3DInstancing::InstanceTableEntry*>(table.constData()), count, low, high);
    clear();
    const std::initializer_list<MeshAttribute> attributes {
        {QQuick3DGeometry::Attribute::ColorSemantic, offsetof(Vertex, colour)}};
    // A part's corners fit in 16 bits, half the room of the renderer's copy as well as this one.
    if (mesh.vertices.size() <= std::numeric_limits<quint16>::max() + std::size_t {1}) {
        // Up to 65536 vertices, or 8192 cubes, the highest index is 65535 and narrowing loses
        // nothing.
        SetTriangles(*this, mesh.vertices, std::vector<quint16>(mesh.corners.begin(), mesh.corners.end()), attributes);
    } else {
        SetTriangles(*this, mesh.vertices, mesh.corners, attributes);
    }
    // These locals hide the members of the same name, which Copies has already used; the box asked
    // for stays as it is. They start inverted so that the first vertex replaces both.
    QVector3D low = QVector3D(1, 1, 1) * std::numeric_limits<float>::max();
    QVector3D high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = QVector3D(std::min(low.x(), vertex.position.x()), std::min(low.y(), vertex.position.y()),
            std::min(low.z(), vertex.position.z()));
        high = QVector3D(std::max(high.x(), vertex.position.x()), std::max(high.y(), vertex.position.y()),
            std::max(high.z(), vertex.position.z()));
    }
    // An empty mesh would otherwise pass on the inverted start values as its bounds.
    setBounds(mesh.vertices.empty() ? QVector3D() : low, mesh.vertices.empty() ? QVector3D() : high);
    update();
}

} // namespace tarnix
