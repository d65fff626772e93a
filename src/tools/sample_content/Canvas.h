#pragma once

#include <QPainter>
#include <QPainterPath>

namespace tarnix {

/// A transparent picture, drawn on in units of a hundredth of its width.
class Canvas {
public:
    explicit Canvas(QSize pixels)
        : image(Blank(pixels))
        , painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(pixels.width() / 100.0, pixels.width() / 100.0);
    }

    [[nodiscard]] QRectF Bounds() const { return {0, 0, 100, 100.0 * image.height() / image.width()}; }

    void Oval(QPointF centre, qreal across, qreal down, const QBrush& brush)
    {
        painter.setBrush(brush);
        painter.drawEllipse(centre, across, down);
    }

    void Polygon(const QPolygonF& corners, const QBrush& brush)
    {
        painter.setBrush(brush);
        painter.drawPolygon(corners);
    }

    /// Fills a closed shape of curves: a start, then a control point and an end point for each.
    void Shape(const QList<QPointF>& points, const QBrush& brush)
    {
        QPainterPath path(points.first());
        for (qsizetype i = 1; i + 1 < points.size(); i += 2) {
            path.quadTo(points[i], points[i + 1]);
        }
        painter.fillPath(path, brush);
    }

    QImage Finish()
    {
        painter.end();
        return image;
    }

    QImage image;
    QPainter painter;

private:
    static QImage Blank(QSize pixels)
    {
        QImage blank(pixels, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
};

} // namespace tarnix
