#pragma once

#include "data/Position.h"
#include "platform/RecordMap.h"

namespace tarnix {

/// One place in a formation. `x` runs from the team's own goal line in percent of the pitch's length, `y` from its
/// left touchline in percent of the width.
template<class Coordinate>
struct BasicSlot {
    Position position = Position::GK;
    Coordinate x = 0;
    Coordinate y = 0;
};

inline constexpr int slotCount = 11;

using FormationSlot = BasicSlot<int>;
/// The goalkeeper comes first.
using FormationSlots = std::array<FormationSlot, slotCount>;

constexpr bool IsCentral(const FormationSlot& slot)
{
    return slot.y >= 21 && slot.y <= 82;
}

constexpr bool IsAdvanced(const FormationSlot& slot)
{
    return slot.x >= 26;
}

/// Maps the columns of one set of slots; `set` is "F1" (attacking) or "F2" (defensive).
template<class Record, class Slots>
void AddSlots(RecordMap<Record>& columns, Slots Record::*field, const char* set)
{
    for (int i = 0; i < slotCount; ++i) {
        const QString suffix = QString::number(i + 1) + set;
        columns
            .Add(
                "Position" + suffix, [ field, i ](auto& record) -> auto& { return (record.*field)[i].position; })
            .Add(
                "LocationX" + suffix, [ field, i ](auto& record) -> auto& { return (record.*field)[i].x; })
            .Add(
                "LocationY" + suffix, [ field, i ](auto& record) -> auto& { return (record.*field)[i].y; });
    }
}

/// A manager's slots alone. The attacking set keeps fractions, which saved squads have.
struct Formation {
    [[nodiscard]] static const RecordMap<Formation>& Columns();

    int Id = 0;
    int formationid = 0;
    std::array<BasicSlot<float>, slotCount> attacking;
    FormationSlots defensive;
};

} // namespace tarnix
