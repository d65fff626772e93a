/*
 * Checks a mesh that holds the cubes of a whole instance table in one vertex buffer and one index
 * buffer. Table serves hand-placed copies in Qt's instance format, SceneCopies lets a test play
 * the scene's part by completing the component, and Vertices and Corners turn the raw buffers back
 * into typed lists. The first test compares that mesh with cubes worked out separately by matrix;
 * the second changes the table and the part and reads the mesh again after each change. No
 * vertices exist until componentComplete has run, so both tests set the table first.
 */
#include "game_plan/internal/CubeCopies.h"

#include <QMatrix4x4>
#include <gmock/gmock.h>

#include <array>

namespace tarnix {
namespace {

/// Copies placed by hand, as a scene's instancing places them.
class Table : public QQuick3DInstancing {
public:
    struct Copy {
        QVector3D position;
        QVector3D scale;
        QVector3D eulerRotation;
        QColor colour;
    };

    void Set(std::vector<Copy> now)
    {
        copies = std::move(now);
        // Announces the change; the second test relies on it, since it calls nothing on the mesh
        // between a new table and reading the vertices.
        markDirty();
    }

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override
    {
        QByteArray table;
        for (const Copy& copy : copies) {
            const InstanceTableEntry entry
                = calculateTableEntry(copy.position, copy.scale, copy.eulerRotation, copy.colour);
            // Entries lie end to end in the order of `copies`, which lets the first test index the
            // buffer by a copy's number.
            table.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
        }
        *instanceCount = static_cast<int>(copies.size());
        return table;
    }

private:
    std::vector<Copy> copies;
};

/// As the scene completes it.
class SceneCopies : public CubeCopies {
public:
    using CubeCopies::componentComplete;
};

std::vector<CubeCopies::Vertex> Vertices(const CubeCopies& copies)
{
    // The local array keeps the bytes alive while `first` points into them; the returned vector
    // holds its own copies.
    const QByteArray data = copies.vertexData();
    const auto* first = reinterpret_cast<const CubeCopies::Vertex*>(data.constData());
    return {first, first + data.size() / static_cast<qsizetype>(sizeof(CubeCopies::Vertex))};
}

/// Of 16 or 32 bits, as the geometry declares them.
std::vector<quint32> Corners(const CubeCopies& copies)
{
    const QByteArray data = copies.indexData();
    // The index width has to be found before the bytes are read: taken as 32 bits, the 16-bit
    // corners 1 and 2 would merge into 131073 on a little-endian machine.
    for (int i = 0; i < copies.attributeCount(); ++i) {
        if (copies.attribute(i).semantic == QQuick3DGeometry::Attribute::IndexSemantic
            && copies.attribute(i).componentType == QQuick3DGeometry::Attribute::U16Type) {
            const auto* first = reinterpret_cast<const quint16*>(data.constData());
            // Each 16-bit corner widens to 32 here, so callers handle a single type.
            return {first, first + data.size() / static_cast<qsizetype>(sizeof(quint16))};
        }
    }
    const auto* first = reinterpret_cast<const quint32*>(data.constData());
    return {first, first + data.size() / static_cast<qsizetype>(sizeof(quint32))};
}

// Each copy's cube has the eight corners that the renderer gives the built-in cube where the table places it, turned
// and stretched unevenly, in the copy's colour. Its triangles cover the cube's surface and face outwards, since the
// renderer culls their backs.
TEST(CubeCopies, StandWhereTheirTablePlacesTheBuiltInCube)
{
    const std::vector<Table::Copy> placed {
        {{3, 1, -2}, {0.01F, 0.02F, 0.005F}, {}, QColor(200, 40, 10)},
        {{-40, 12, 30}, {0.02F, 0.01F, 0.03F}, {10, 35, -20}, QColor(20, 90, 230)},
    };
    // Declared before the mesh that is given its address, so that it is destroyed after it.
    Table table;
    table.Set(placed);
    SceneCopies copies;
    copies.SetInstancing(&table);
    copies.componentComplete();
    const std::vector<CubeCopies::Vertex> vertices = Vertices(copies);
    const std::vector<quint32> corners = Corners(copies);
    constexpr int perCopy = CubeCopies::cubeCorners;
    constexpr int cornersPerCopy = 6 * CubeCopies::faces;
    ASSERT_EQ(vertices.size(), placed.size() * perCopy);
    ASSERT_EQ(corners.size(), placed.size() * cornersPerCopy);
    int count = 0;
    const QByteArray entries = table.instanceBuffer(&count);
    // Starts inside out, so that the first corner replaces both bounds.
    QVector3D low(1e9F, 1e9F, 1e9F);
    QVector3D high = -low;
    for (std::size_t copy = 0; copy < placed.size(); ++copy) {
        QMatrix4x4 transform;
        // Each call multiplies on the right, so a point is scaled first, then turned, then moved.
        // The first copy's x runs from 3 - 50 * 0.01 = 2.5 to 3.5.
        transform.translate(placed[copy].position);
        transform.rotate(QQuaternion::fromEulerAngles(placed[copy].eulerRotation));
        transform.scale(placed[copy].scale);
        std::vector<QVector3D> cube;
        for (const float x : {-50.0F, 50.0F}) {
            for (const float y : {-50.0F, 50.0F}) {
                for (const float z : {-50.0F, 50.0F}) {
                    cube.push_back(transform.map(QVector3D(x, y, z)));
                    low = QVector3D(std::min(low.x(), cube.back().x()), std::min(low.y(), cube.back().y()),
                        std::min(low.z(), cube.back().z()));
                    high = QVector3D(std::max(high.x(), cube.back().x()), std::max(high.y(), cube.back().y()),
                        std::max(high.z(), cube.back().z()));
                }
            }
        }
        const QVector3D middle = transform.map(QVector3D());
        std::array<int, 8> used {};
        // The expected colour comes from the table's own entry, not from the QColor, so both sides
        // have the form that Qt stores.
        const QVector4D colour
            = reinterpret_cast<const QQuick3DInstancing::InstanceTableEntry*>(entries.constData())[copy].color;
        for (std::size_t i = copy * perCopy; i < (copy + 1) * perCopy; ++i) {
            // The tolerance only absorbs rounding: the closest corners of these cubes are 0.5
            // apart (100 * 0.005), so a vertex can match just one.
            const auto at = std::ranges::find_if(
                cube, [&](const QVector3D& corner) { return (corner - vertices[i].position).length() < 1e-4F; });
            // Must stop the test, since a vertex without a match would index one past the end of
            // `used`.
            ASSERT_NE(at, cube.end()) << copy << " " << i;
            ++used[static_cast<std::size_t>(at - cube.begin())];
            EXPECT_EQ(vertices[i].colour, colour);
        }
        EXPECT_THAT(used, testing::Each(1)) << "each corner once";
        // Outward triangles whose areas add up to the cube's surface leave no face out and draw none twice.
        const QVector3D size = 100 * placed[copy].scale;
        double area = 0;
        for (std::size_t i = copy * cornersPerCopy; i < (copy + 1) * cornersPerCopy; i += 3) {
            for (const quint32 corner : {corners[i], corners[i + 1], corners[i + 2]}) {
                // Checked before the corners index `vertices`, and keeps a triangle from joining
                // two copies.
                ASSERT_GE(corner, copy * perCopy);
                ASSERT_LT(corner, (copy + 1) * perCopy);
            }
            const QVector3D a = vertices[corners[i]].position;
            const QVector3D b = vertices[corners[i + 1]].position;
            const QVector3D c = vertices[corners[i + 2]].position;
            // Its length is twice the triangle's area, and it points to the side from which a, b,
            // c run anticlockwise.
            const QVector3D across = QVector3D::crossProduct(b - a, c - a);
            area += across.length() / 2;
            EXPECT_GT(QVector3D::dotProduct((a + b + c) / 3 - middle, across), 0) << copy << " " << i;
        }
        // The first copy measures 1 by 2 by 0.5, so its surface is 2 * (2 + 1 + 0.5) = 7.
        EXPECT_NEAR(area, 2 * (size.x() * size.y() + size.y() * size.z() + size.z() * size.x()), 1e-3) << copy;
    }
    EXPECT_LT((copies.boundsMin() - low).length(), 1e-4F);
    EXPECT_LT((copies.boundsMax() - high).length(), 1e-4F);
}

// The mesh is built once the scene has set the table's properties, and follows the table's and its part's changes
// after that.
TEST(CubeCopies, FollowTheirTableAndPartOnceTheSceneIsComplete)
{
    Table table;
    table.Set({{{}, {0.01F, 0.01F, 0.01F}, {}, Qt::white}});
    SceneCopies copies;
    copies.SetInstancing(&table);
    EXPECT_TRUE(copies.vertexData().isEmpty());
    copies.componentComplete();
    EXPECT_EQ(Vertices(copies).size(), 1U * CubeCopies::cubeCorners);
    table.Set({{{}, {0.01F, 0.01F, 0.01F}, {}, Qt::white}, {{5, 0, 0}, {0.01F, 0.01F, 0.01F}, {}, Qt::black}});
    EXPECT_EQ(Vertices(copies).size(), 2U * CubeCopies::cubeCorners);
    // The second cube reaches 50 * 0.01 = 0.5 past its position at x = 5.
    EXPECT_EQ(copies.boundsMax(), QVector3D(5.5F, 0.5F, 0.5F));
    // A part takes the copies placed from its low corner on and short of its high one.
    copies.SetLow({5, -1, -1});
    copies.SetHigh({6, 1, 1});
    EXPECT_EQ(Vertices(copies).size(), 1U * CubeCopies::cubeCorners);
    // The position alone decides whether a copy belongs to the part: this cube is kept whole,
    // although it starts at 4.5, below the low corner's 5.
    EXPECT_EQ(copies.boundsMin(), QVector3D(4.5F, -0.5F, -0.5F));
    copies.SetLow({-1, -1, -1});
    copies.SetHigh({5, 1, 1});
    // The copy at x = 5 now lies on the high corner and drops out, leaving the one at the origin.
    EXPECT_EQ(copies.boundsMax(), QVector3D(0.5F, 0.5F, 0.5F));
    // Corners of 16 bits hold 65,536 vertices, those of one copy fewer than the next; past them they take 32.
    for (const int count : {65536 / CubeCopies::cubeCorners, 65536 / CubeCopies::cubeCorners + 1}) {
        // Every copy stands at the origin, inside the part set above, so none is left out. With
        // eight corners a cube, the counts are 8192 and 8193.
        table.Set(
            std::vector<Table::Copy>(static_cast<std::size_t>(count), {{}, {0.01F, 0.01F, 0.01F}, {}, Qt::white}));
        const std::vector<quint32> corners = Corners(copies);
        ASSERT_EQ(corners.size(), static_cast<std::size_t>(count) * 6 * CubeCopies::faces);
        // The highest corner is 65535 for the first count and 65543 for the second, which 16 bits
        // would have wrapped.
        EXPECT_EQ(*std::ranges::max_element(corners), static_cast<quint32>(count * CubeCopies::cubeCorners) - 1)
            << count;
    }
    copies.SetInstancing(nullptr);
    EXPECT_TRUE(copies.vertexData().isEmpty());
    // The table that was let go changes once more, and the mesh has to stay empty.
    table.Set({});
    EXPECT_TRUE(copies.vertexData().isEmpty());
}

} // namespace
} // namespace tarnix
