#pragma once

#include "teams_real_life/globe/WorldMap.h"

#include <QImage>

namespace tarnix {

/// The globe's layers, as equirectangular masks of coverage (`QImage::Format_Alpha8`) that the globe's materials take
/// as opacity and tint: opaque where something is, clear elsewhere. Longitude -180 is the left edge, latitude 90 the
/// top. Borders are half clear, so that the sea below darkens them.
[[nodiscard]] QImage PaintCountries(const WorldMap& map, QSize size);
/// One region of one country, alone on its layer.
[[nodiscard]] QImage PaintRegion(const CountryOutline::Region& region, QSize size);

/// Where a point of the globe lies on a layer of that size.
[[nodiscard]] QPointF TexturePoint(QPointF longitudeLatitude, QSize size);

} // namespace tarnix
