#pragma once

#include "data/Formation.h"

#include <QPointF>

namespace tarnix {

/// One labelled icon of a formation map, which shows the team's own half.
struct FormationIcon {
    /// In fractions of the map: across from the left, and up from the goal line.
    QPointF place;
    QString label;
    PositionGroup color = PositionGroup::None;
};

/// A slot's position name; two lines where its place lets either of two positions play it.
[[nodiscard]] QString PlayerPosition(const FormationSlot& slot, bool mobileMode);
[[nodiscard]] std::array<FormationIcon, slotCount> ManagerFormationMap(
    const FormationSlots& formation, bool mobileMode);

} // namespace tarnix
