#pragma once

#include "data/Position.h"

#include <QPointF>

#include <functional>

#include <optional>
#include <vector>

namespace tarnix {

/// A place on the squad pitch in pitch units: `x` across from the left touchline (0 to 100), `y` up from the own goal
/// line (0 to 100).
using PitchPlace = QPointF;

/// The position whose zone holds the place; none in the gaps between zones, whose bounds belong to none.
[[nodiscard]] std::optional<Position> ZoneAt(PitchPlace place);

/// The role that a token takes on entering a zone: a second striker keeps his role in the forward zones and a central
/// midfielder in the midfield zones.
[[nodiscard]] Position RoleInZone(Position zone, Position role);

/// What the pitch menu offers a token whose zone is `truePosition`, at formation spot (`across`, `along`).
struct PitchRoleRules {
    Position truePosition = Position::GK;
    double across = 0;
    double along = 0;
    /// Tokens of the whole squad that show CF, this one included.
    int strikers = 0;
    bool mobileVersion = false;
};
[[nodiscard]] std::vector<Position> PitchRoleOptions(const PitchRoleRules& rules);

/// The roles a substitute may be labelled with, by the bench slot's own position.
[[nodiscard]] std::vector<Position> BenchRoleOptions(Position position, double across, double along);

/// Keeps a token inside the zone of its `position`; `role` is the role on its label. A goalkeeper stays where he is.
[[nodiscard]] PitchPlace ClampPlayerPosition(
    PitchPlace place, Position position, Position role, double across, double along);

/// The spot nearest to `place` at which `takes` holds, to half a unit: `place` itself where it holds; none when it
/// holds nowhere on the pitch.
[[nodiscard]] std::optional<PitchPlace> NearestPlace(PitchPlace place, const std::function<bool(PitchPlace)>& takes);

} // namespace tarnix
