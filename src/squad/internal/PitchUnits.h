#pragma once

#include "squad/PositionZones.h"

namespace tarnix {

/// The squad pitch's frames, converted here alone. A place is in pitch units: across from the left touchline and up
/// from the own goal line, each 0 to 100 (the percentages that the squad store keeps). A formation location runs along
/// at half scale: `x` its depth (0 to 50 for the own half), `y` across.
namespace PitchUnits {

[[nodiscard]] constexpr PitchPlace FromFormation(QPointF location)
{
    return {location.y(), 2 * location.x()};
}

[[nodiscard]] constexpr QPointF ToFormation(PitchPlace place)
{
    return {place.y() / 2, place.x()};
}

/// A slot's formation spot, across and along at half scale, as the place that the formation gives it.
[[nodiscard]] constexpr PitchPlace FromSpot(QPointF spot)
{
    return {spot.x(), 2 * spot.y()};
}

/// In fractions of the pitch as it is drawn: across, and down from its far end.
[[nodiscard]] constexpr QPointF ToView(PitchPlace place)
{
    return {place.x() / 100, 1 - place.y() / 100};
}

/// In fractions of the pitch as it is drawn, upright or `lying` on its side, the own goal at the left and the left
/// touchline at the top.
[[nodiscard]] constexpr QPointF ToDrawn(PitchPlace place, bool lying)
{
    const QPointF view = ToView(place);
    return lying ? QPointF(1 - view.y(), view.x()) : view;
}

} // namespace PitchUnits
} // namespace tarnix
