/*
 * Turns outline regions into filled paths on a flat map and paints them into one-channel masks.
 * PathOf unrolls each ring, places it through TexturePoint and adds shifted copies where it leaves
 * the map. PaintCountries draws its paths in two passes, fills and then borders, while PaintRegion
 * fills a single one.
 */
#include "teams_real_life/globe/internal/GlobePainter.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnix {
namespace {

constexpr double turn = 360;
constexpr double halfTurn = 180;

/// A ring that crosses the antimeridian would otherwise cut a band across the whole map: its longitudes run on past
/// ±180, and the part beyond is drawn again from the other edge.
QPainterPath PathOf(const CountryOutline::Region& region, QSize size)
{
    QPainterPath path;
    // With the odd-even rule a ring inside another cuts a hole, whichever way it winds.
    path.setFillRule(Qt::OddEvenFill);
    double west = 0;
    double east = 0;
    for (const QPolygonF& ring : region) {
        QPolygonF placed;
        placed.reserve(ring.size());
        double shift = 0;
        for (qsizetype i = 0; i < ring.size(); ++i) {
            if (i > 0) {
                const double step = ring[i].x() - ring[i - 1].x();
                // A jump of more than half a turn is taken as a crossing: from 179 to -179 the
                // step is -358, so shift grows by 360 and the point lands at 181.
                shift += step > halfTurn ? -turn : step < -halfTurn ? turn : 0;
            }
            const QPointF point(ring[i].x() + shift, ring[i].y());
            west = std::min(west, point.x());
            east = std::max(east, point.x());
            placed.append(TexturePoint(point, size));
        }
        path.addPolygon(placed);
        path.closeSubpath();
    }
    QPainterPath whole = path;
    if (west < -halfTurn) {
        whole.addPath(path.translated(size.width(), 0));
    }
    if (east > halfTurn) {
        whole.addPath(path.translated(-size.width(), 0));
    }
    return whole;
}

QImage Clear(QSize size)
{
    QImage image(size, QImage::Format_Alpha8);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QPointF TexturePoint(QPointF longitudeLatitude, QSize size)
{
    // Longitude 0, latitude 0 lands at (1024, 512) on a layer of 2048 by 1024.
    return {(longitudeLatitude.x() + halfTurn) / turn * size.width(),
        (halfTurn / 2 - longitudeLatitude.y()) / halfTurn * size.height()};
}

QImage PaintCountries(const WorldMap& map, QSize size)
{
    QImage image = Clear(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<QPainterPath> paths;
    for (const CountryOutline& country : map.Countries()) {
        for (const CountryOutline::Region& region : country.regions) {
            paths.push_back(PathOf(region, size));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& path : paths) {
        painter.drawPath(path);
    }
    constexpr int borderCoverage = 130;
    // Source replaces the coverage below instead of blending with it; blended, 130 over an opaque
    // fill would stay opaque. Drawing the borders after all fills keeps a neighbour's fill from
    // covering them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(QColor(0, 0, 0, borderCoverage), std::max(1.0, size.width() / 2048.0)));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& path : paths) {
        painter.drawPath(path);
    }
    return image;
}

QImage PaintRegion(const CountryOutline::Region& region, QSize size)
{
    QImage image = Clear(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(PathOf(region, size));
    return image;
}

} // namespace tarnix
