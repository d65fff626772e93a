#include "game_plan/internal/FigureCylinderGeometry.h"
#include "ui/TriangleMesh.h"

#include <QVector2D>
#include <QVector3D>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {

using Vertex = LitVertex;

// The torsos, legs and dots stand where the built-in cylinder stood: as large, each face turned outwards, since the
// back faces are culled, and lit from outside, smooth round the side and flat on the caps.
TEST(FigureCylinderGeometry, IsACylinderOfTheBuiltInSizeFacingOutwards)
{
    using Cylinder = FigureCylinderGeometry;
    const Cylinder cylinder;
    ASSERT_EQ(cylinder.stride(), static_cast<int>(sizeof(Vertex)));
    const QByteArray vertexData = cylinder.vertexData();
    const QByteArray indexData = cylinder.indexData();
    const auto* vertices = reinterpret_cast<const Vertex*>(vertexData.constData());
    const auto count = static_cast<quint32>(vertexData.size() / sizeof(Vertex));
    for (quint32 i = 0; i < count; ++i) {
        const QVector3D at = vertices[i].position;
        const QVector3D normal = vertices[i].normal;
        const float fromAxis = QVector2D(at.x(), at.z()).length();
        EXPECT_NEAR(normal.length(), 1, 1e-5) << i;
        if (normal.y() == 0) {
            EXPECT_NEAR(fromAxis, Cylinder::radius, 1e-3) << i;
            EXPECT_EQ(std::abs(at.y()), Cylinder::halfHeight) << i;
            EXPECT_NEAR((normal - QVector3D(at.x(), 0, at.z()) / fromAxis).length(), 0, 1e-5) << i;
        } else {
            EXPECT_EQ(at.y(), normal.y() * Cylinder::halfHeight) << i;
            EXPECT_LE(fromAxis, Cylinder::radius + 1e-3) << i;
        }
    }
    const auto* indexes = reinterpret_cast<const quint32*>(indexData.constData());
    const qsizetype corners = indexData.size() / static_cast<qsizetype>(sizeof(quint32));
    ASSERT_EQ(corners % 3, 0);
    // Two triangles a step round the side, and one on each cap.
    EXPECT_EQ(corners / 3, 4 * Cylinder::segments);
    for (qsizetype i = 0; i < corners; i += 3) {
        ASSERT_LT(std::max({indexes[i], indexes[i + 1], indexes[i + 2]}), count);
        const QVector3D a = vertices[indexes[i]].position;
        const QVector3D b = vertices[indexes[i + 1]].position;
        const QVector3D c = vertices[indexes[i + 2]].position;
        EXPECT_GT(QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), a + b + c), 0) << i / 3;
    }
    EXPECT_EQ(cylinder.boundsMax(), QVector3D(Cylinder::radius, Cylinder::halfHeight, Cylinder::radius));
    EXPECT_EQ(cylinder.boundsMin(), -cylinder.boundsMax());
}

} // namespace
} // namespace tarnix
