/*
 * Builds a shirt's mesh from a flat outline: a grid is laid over it, and each cell whose centre
 * lies inside becomes one quad in front and one behind, set apart by Depth. The constructor
 * gathers vertices and indexes first, then hands both to Qt Quick 3D as raw bytes with their
 * layout.
 */
#include "media/kits/ShirtGeometry.h"

#include <QPolygonF>
#include <QVector3D>

#include <cmath>

namespace tarnix {
namespace {

/// The shirt seen from the front, x from -1 to 1 across its sleeves, y up.
const QPolygonF& Outline()
{
    static const QPolygonF outline({{-0.22, 1.0}, {-0.55, 0.93}, {-1.0, 0.55}, {-0.82, 0.28}, {-0.56, 0.45},
        {-0.56, -1.1}, {0.56, -1.1}, {0.56, 0.45}, {0.82, 0.28}, {1.0, 0.55}, {0.55, 0.93}, {0.22, 1.0},
        {0.0, 0.84}, {-0.22, 1.0}});
    return outline;
}

// The outline's highest and lowest y. The grid and v are scaled to them, so they must follow the
// outline.
constexpr float top = 1.0F;
constexpr float bottom = -1.1F;
/// How far the chest stands out from the middle, and how it falls away to the sides.
float Depth(float x)
{
    // Gives 0.24 at x = 0 and about 0.11 at the sleeve tips, where the root is about 0.417. The
    // max keeps the root real beyond x = 1.1.
    return 0.22F * std::sqrt(std::max(0.0F, 1.0F - (x * x) / 1.21F)) + 0.02F;
}

// The derivative of Depth by x. The floor of 0.01 keeps the root at 0.1 or more, so the division
// cannot meet zero.
float Slope(float x)
{
    const float root = std::sqrt(std::max(0.01F, 1.0F - (x * x) / 1.21F));
    return -0.22F * x / (1.21F * root);
}

// The attributes set below rely on this order: position at offset 0, and v directly after u.
struct Vertex {
    QVector3D position;
    QVector3D normal;
    float u;
    float v;
};

} // namespace

ShirtGeometry::ShirtGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    constexpr int columns = 48;
    constexpr int rows = 52;
    std::vector<Vertex> vertices;
    std::vector<quint32> indexes;
    const auto vertex = [&](float x, float y, bool front) {
        // Runs from 0 at the top to 1 at the bottom. Across, the front takes u from 0 to 0.5 and
        // the back from 0.5 to 1: x = 1 gives 0.5 on both, x = -1 gives 0 in front and 1 behind.
        const float v = (top - y) / (top - bottom);
        // Seen from behind the back reads the right way round.
        const float u = front ? 0.25F * (x + 1) : 0.5F + 0.25F * (1 - x);
        const float side = front ? 1.0F : -1.0F;
        QVector3D normal(-Slope(x) * side, 0, side);
        vertices.push_back({{x, y, side * Depth(x)}, normal.normalized(), u, v});
        return static_cast<quint32>(vertices.size() - 1);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x0 = -1 + 2.0F * column / columns;
            const float x1 = -1 + 2.0F * (column + 1) / columns;
            const float y0 = bottom + (top - bottom) * row / rows;
            const float y1 = bottom + (top - bottom) * (row + 1) / rows;
            // Cells are kept or dropped whole, so the shirt's edge moves in steps of 2/48 across
            // and 2.1/52 up.
            if (!Outline().containsPoint({(x0 + x1) / 2, (y0 + y1) / 2}, Qt::OddEvenFill)) {
                continue;
            }
            for (const bool front : {true, false}) {
                // From lower left round to upper left as seen from the front. Cells share no
                // vertices, so each one kept adds 8 vertices and 12 indexes.
                const quint32 a = vertex(x0, y0, front);
                const quint32 b = vertex(x1, y0, front);
                const quint32 c = vertex(x1, y1, front);
                const quint32 d = vertex(x0, y1, front);
                // Counter-clockwise as seen from outside.
                const std::array quad = front ? std::array {a, b, c, a, c, d} : std::array {a, c, b, a, d, c};
                indexes.insert(indexes.end(), quad.begin(), quad.end());
            }
        }
    }
    vertexCount = static_cast<int>(vertices.size());
    setVertexData(QByteArray(reinterpret_cast<const char*>(vertices.data()),
        static_cast<qsizetype>(vertices.size() * sizeof(Vertex))));
    setIndexData(QByteArray(
        reinterpret_cast<const char*>(indexes.data()), static_cast<qsizetype>(indexes.size() * sizeof(quint32))));
    setStride(sizeof(Vertex));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, offsetof(Vertex, normal),
        QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::TexCoord0Semantic, offsetof(Vertex, u),
        QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    // Depth reaches 0.24 at most, so 0.3 encloses both sides.
    setBounds({-1, bottom, -0.3F}, {1, top, 0.3F});
}

} // namespace tarnix
