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

/// A band across the pitch.
enum class Flank { Left, Centre, Right };

/// Where the flanks part from the centre, in percent of the width from the left touchline; both bounds belong to
/// their flank.
struct FlankBands {
    double leftFlankEnd = 0;
    double rightFlankStart = 0;

    [[nodiscard]] constexpr Flank Of(double across) const
    {
        if (across <= leftFlankEnd) {
            return Flank::Left;
        }
        return across >= rightFlankStart ? Flank::Right : Flank::Centre;
    }
};

/// A formation's: its centre holds 21 to 82.
inline constexpr FlankBands formationBands {20, 83};
/// One wider to the right, with everything above 20 and below 84 central: the squad pitch reads a slot's spot, which
/// may have fractions, by these, and the manager search counts strikers and attacking midfielders in them.
inline constexpr FlankBands widerCentreBands {20, 84};

constexpr bool IsCentral(const FormationSlot& slot)
{
    return formationBands.Of(slot.y) == Flank::Centre;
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
