#include "media/kits/internal/ShirtGeometry.h"
#include "ui/TriangleMesh.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QVector3D>

#include <cmath>

namespace tarnix {
namespace {

/// The shirt seen from the front, x from -1 to 1 across its sleeves, y up.
const QPolygonF& Outline()
{
    static const QPolygonF outline(
        {{-0.22, 1.0}, {-0.55, 0.93}, {-1.0, 0.55}, {-0.82, 0.28}, {-0.56, 0.45}, {-0.56, -1.1}, {0.56, -1.1},
            {0.56, 0.45}, {0.82, 0.28}, {1.0, 0.55}, {0.55, 0.93}, {0.22, 1.0}, {0.0, 0.84}, {-0.22, 1.0}});
    return outline;
}

constexpr float top = 1.0F;
constexpr float bottom = -1.1F;
/// How far the chest stands out from the middle, and how it falls away to the sides.
float Depth(float x)
{
    return 0.22F * std::sqrt(std::max(0.0F, 1.0F - (x * x) / 1.21F)) + 0.02F;
}

float Slope(float x)
{
    const float root = std::sqrt(std::max(0.01F, 1.0F - (x * x) / 1.21F));
    return -0.22F * x / (1.21F * root);
}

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
    constexpr int columns = 24;
    constexpr int rows = 26;
    std::vector<Vertex> vertices;
    std::vector<quint32> indexes;
    const auto vertex = [&](float x, float y, bool front) {
        const float v = (top - y) / (top - bottom);
        // The front faces away from z, so that the resting pose of half a turn shows it; each half of the picture
        // reads the right way round from its side.
        const float u = front ? 0.25F * (1 - x) : 0.5F + 0.25F * (x + 1);
        const float side = front ? -1.0F : 1.0F;
        const QVector3D normal(-Slope(x), 0, side);
        vertices.push_back({{x, y, side * Depth(x)}, normal.normalized(), u, v});
        return static_cast<quint32>(vertices.size() - 1);
    };
    QPainterPath shape;
    shape.addPolygon(Outline());
    // Cells of a grid, each cut to the outline, so that the front and the back curve and the edges stay straight.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(QPointF(-1 + 2.0 * column / columns, bottom + (top - bottom) * double(row) / rows),
                QSizeF(2.0 / columns, (top - bottom) / double(rows)));
            QPainterPath square;
            square.addRect(cell);
            for (QPolygonF piece : shape.intersected(square).toSubpathPolygons()) {
                if (piece.size() > 1 && piece.first() == piece.last()) {
                    piece.removeLast();
                }
                for (const bool front : {true, false}) {
                    const quint32 first = vertex(float(piece[0].x()), float(piece[0].y()), front);
                    for (qsizetype corner = 1; corner + 1 < piece.size(); ++corner) {
                        const quint32 b = vertex(float(piece[corner].x()), float(piece[corner].y()), front);
                        const quint32 c = vertex(float(piece[corner + 1].x()), float(piece[corner + 1].y()), front);
                        indexes.insert(indexes.end(), {first, b, c});
                    }
                }
            }
        }
    }
    SetTriangles(*this, vertices, indexes,
        {{QQuick3DGeometry::Attribute::NormalSemantic, offsetof(Vertex, normal)},
            {QQuick3DGeometry::Attribute::TexCoord0Semantic, offsetof(Vertex, u)}});
    setBounds({-1, bottom, -0.3F}, {1, top, 0.3F});
}

} // namespace tarnix
