#pragma once

#include <QQuick3DGeometry>
#include <QQuick3DInstancing>
#include <QVector3D>
#include <QVector4D>
#include <qqmlintegration.h>

#include <limits>
#include <vector>

namespace tarnix {

/// The built-in cube, 100 units across, copied into one mesh wherever an instancing table places a copy, each copy in
/// its colour: the software renderer handles every copy of an instanced draw on its own, which for thousands of small
/// copies, as a crowd, costs several times drawing them all as one mesh. The mesh stands where the model stands, as
/// the copies would if the model had no transform of its own. A copy's eight corners serve all its faces, so that the
/// mesh brings no normals: its material lights each face by its own (StadiumMaterial's `flatFaces`).
class CubeCopies : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    /// The table that places the copies; the mesh follows its changes.
    Q_PROPERTY(QQuick3DInstancing* instancing READ Instancing WRITE SetInstancing NOTIFY instancingChanged)
    /// Only the copies placed within the box between these corners, in the model's space, the low one included, so
    /// that a part of a long stand can be drawn apart from the rest; all by default.
    Q_PROPERTY(QVector3D low MEMBER low WRITE SetLow NOTIFY partChanged)
    Q_PROPERTY(QVector3D high MEMBER high WRITE SetHigh NOTIFY partChanged)

public:
    struct Vertex {
        QVector3D position;
        QVector4D colour;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        /// Three corners a triangle, counter-clockwise seen from outside.
        std::vector<quint32> corners;
    };

    /// Of the cube.
    static constexpr int faces = 6;
    static constexpr int cubeCorners = 8;
    static constexpr float halfSize = 50;

    explicit CubeCopies(QQuick3DObject* parent = nullptr);

    [[nodiscard]] QQuick3DInstancing* Instancing() const { return instancing; }
    void SetInstancing(QQuick3DInstancing* table);

    void SetLow(QVector3D corner);
    void SetHigh(QVector3D corner);

    /// A cube for each of `count` entries of an instancing table placed within the box from `low` to `high`.
    [[nodiscard]] static Mesh Copies(
        const QQuick3DInstancing::InstanceTableEntry* entries, int count, QVector3D low, QVector3D high);

signals:
    void instancingChanged();
    void partChanged();

protected:
    void componentComplete() override;

private:
    void Build();

    QQuick3DInstancing* instancing = nullptr;
    QMetaObject::Connection tableChanged;
    QVector3D low = QVector3D(-1, -1, -1) * std::numeric_limits<float>::infinity();
    QVector3D high = QVector3D(1, 1, 1) * std::numeric_limits<float>::infinity();
    /// Until the scene has set every property, a change of the table does not build the mesh.
    bool complete = false;
};

} // namespace tarnix
