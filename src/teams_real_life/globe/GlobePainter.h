#pragma once

#include "teams_real_life/globe/WorldMap.h"

#include <QImage>

namespace tarnix {

/// The globe's layers, as equirectangular masks that the globe's materials tint: opaque where something is, clear
/// elsewhere. Longitude -180 is the left edge, latitude 90 the top.
[[nodiscard]] QImage PaintCountries(const WorldMap& map, QSize size);
/// One region of one country, alone on its layer.
[[nodiscard]] QImage PaintRegion(const CountryOutline::Region& region, QSize size);

/// Where a point of the globe lies on a layer of that size.
[[nodiscard]] QPointF TexturePoint(QPointF longitudeLatitude, QSize size);

} // namespace tarnix
