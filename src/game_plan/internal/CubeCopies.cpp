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
    disconnect(tableChanged);
    instancing = table;
    if (instancing != nullptr) {
        tableChanged = connect(instancing, &QQuick3DInstancing::instanceTableChanged, this, [this] {
            if (complete) {
                Build();
            }
        });
    }
    if (complete) {
        Build();
    }
    emit instancingChanged();
}

void CubeCopies::SetLow(QVector3D corner)
{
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
    complete = true;
    Build();
}

CubeCopies::Mesh CubeCopies::Copies(
    const QQuick3DInstancing::InstanceTableEntry* entries, int count, QVector3D low, QVector3D high)
{
    // Each face's outward normal and two edges along it whose cross product is that normal, so that the corners in
    // this order run counter-clockwise seen from outside.
    struct Face {
        QVector3D normal;
        QVector3D right;
        QVector3D up;
    };
    static constexpr std::array<Face, faces> cube {{
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    }};
    static constexpr std::array<QPointF, 4> corners {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto inPart = [&](const QQuick3DInstancing::InstanceTableEntry& entry) {
        const QVector3D place(entry.row0.w(), entry.row1.w(), entry.row2.w());
        return place.x() >= low.x() && place.y() >= low.y() && place.z() >= low.z() && place.x() < high.x()
            && place.y() < high.y() && place.z() < high.z();
    };
    // Room for the part's copies alone, a few of the table's.
    const auto kept = static_cast<std::size_t>(std::count_if(entries, entries + std::max(count, 0), inPart));
    Mesh mesh;
    mesh.vertices.reserve(kept * faces * corners.size());
    mesh.corners.reserve(kept * faces * 6);
    for (int copy = 0; copy < count; ++copy) {
        const QQuick3DInstancing::InstanceTableEntry& entry = entries[copy];
        if (!inPart(entry)) {
            continue;
        }
        const QMatrix4x4 placed(entry.row0.x(), entry.row0.y(), entry.row0.z(), entry.row0.w(), entry.row1.x(),
            entry.row1.y(), entry.row1.z(), entry.row1.w(), entry.row2.x(), entry.row2.y(), entry.row2.z(),
            entry.row2.w(), 0, 0, 0, 1);
        // Normals turn as the renderer turns a copy's: by the inverse transpose, which keeps them square to the
        // faces of a copy stretched unevenly.
        const QMatrix4x4 turn(placed.normalMatrix());
        for (const Face& face : cube) {
            const QVector3D normal = turn.mapVector(face.normal).normalized();
            const auto first = static_cast<quint32>(mesh.vertices.size());
            for (const QPointF& corner : corners) {
                const QVector3D local = halfSize
                    * (face.normal + static_cast<float>(corner.x()) * face.right
                        + static_cast<float>(corner.y()) * face.up);
                mesh.vertices.push_back({placed.map(local), normal, entry.color});
            }
            mesh.corners.insert(mesh.corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    return mesh;
}

void CubeCopies::Build()
{
    int count = 0;
    const QByteArray table = instancing != nullptr ? instancing->instanceBuffer(&count) : QByteArray();
    const Mesh mesh
        = Copies(reinterpret_cast<const QQuick3DInstancing::InstanceTableEntry*>(table.constData()), count, low, high);
    clear();
    const std::initializer_list<MeshAttribute> attributes {
        {QQuick3DGeometry::Attribute::NormalSemantic, offsetof(Vertex, normal)},
        {QQuick3DGeometry::Attribute::ColorSemantic, offsetof(Vertex, colour)}};
    // A part's corners fit in 16 bits, half the room of the renderer's copy as well as this one.
    if (mesh.vertices.size() <= std::numeric_limits<quint16>::max() + std::size_t {1}) {
        SetTriangles(*this, mesh.vertices, std::vector<quint16>(mesh.corners.begin(), mesh.corners.end()), attributes);
    } else {
        SetTriangles(*this, mesh.vertices, mesh.corners, attributes);
    }
    QVector3D low = QVector3D(1, 1, 1) * std::numeric_limits<float>::max();
    QVector3D high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = QVector3D(std::min(low.x(), vertex.position.x()), std::min(low.y(), vertex.position.y()),
            std::min(low.z(), vertex.position.z()));
        high = QVector3D(std::max(high.x(), vertex.position.x()), std::max(high.y(), vertex.position.y()),
            std::max(high.z(), vertex.position.z()));
    }
    setBounds(mesh.vertices.empty() ? QVector3D() : low, mesh.vertices.empty() ? QVector3D() : high);
    update();
}

} // namespace tarnix
