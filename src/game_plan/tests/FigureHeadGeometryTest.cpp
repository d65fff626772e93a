#include "game_plan/internal/FigureHeadGeometry.h"
#include "ui/TriangleMesh.h"

#include <QVector3D>
#include <gmock/gmock.h>

namespace tarnix {
namespace {

using Vertex = LitVertex;

// The head stands where the built-in sphere stood: as large, lit from outside, and with its faces turned outwards,
// since the inside of a sphere is culled and a wound-in head would vanish.
TEST(FigureHeadGeometry, IsASphereOfTheBuiltInSizeFacingOutwards)
{
    const FigureHeadGeometry head;
    ASSERT_EQ(head.stride(), static_cast<int>(sizeof(Vertex)));
    const QByteArray vertexData = head.vertexData();
    const QByteArray indexData = head.indexData();
    const auto* vertices = reinterpret_cast<const Vertex*>(vertexData.constData());
    const auto count = static_cast<quint32>(vertexData.size() / sizeof(Vertex));
    for (quint32 i = 0; i < count; ++i) {
        EXPECT_NEAR(vertices[i].position.length(), FigureHeadGeometry::radius, 1e-3) << i;
        EXPECT_NEAR((vertices[i].normal - vertices[i].position / FigureHeadGeometry::radius).length(), 0, 1e-5) << i;
    }
    const auto* indexes = reinterpret_cast<const quint32*>(indexData.constData());
    const qsizetype corners = indexData.size() / static_cast<qsizetype>(sizeof(quint32));
    ASSERT_EQ(corners % 3, 0);
    int faces = 0;
    for (qsizetype i = 0; i < corners; i += 3) {
        ASSERT_LT(std::max({indexes[i], indexes[i + 1], indexes[i + 2]}), count);
        const QVector3D a = vertices[indexes[i]].position;
        const QVector3D b = vertices[indexes[i + 1]].position;
        const QVector3D c = vertices[indexes[i + 2]].position;
        const QVector3D facing = QVector3D::crossProduct(b - a, c - a);
        // The triangles that meet at a pole have no area.
        if (facing.length() > 1e-2) {
            EXPECT_GT(QVector3D::dotProduct(facing, a + b + c), 0) << i / 3;
            ++faces;
        }
    }
    EXPECT_EQ(faces, 2 * FigureHeadGeometry::rings * FigureHeadGeometry::segments - 2 * FigureHeadGeometry::segments);
    EXPECT_EQ(head.boundsMax(), QVector3D(1, 1, 1) * FigureHeadGeometry::radius);
    EXPECT_EQ(head.boundsMin(), -head.boundsMax());
}

} // namespace
} // namespace tarnix
