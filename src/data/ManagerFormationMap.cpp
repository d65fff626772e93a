/*
 * Turns each slot of a formation into an icon with a place, a label and a colour group, in the
 * order of the slots.
 */
#include "data/ManagerFormationMap.h"

#include <algorithm>

namespace tarnix {

QString PlayerPosition(const FormationSlot& slot, bool mobileMode)
{
    constexpr int mobileStrikerDepth = 40;
    QString name = PlayerPosition(slot.position);
    if (slot.position == Position::CMF && IsCentral(slot) && IsAdvanced(slot)) {
        return name + '\n' + PlayerPosition(Position::AMF);
    }
    // Outside mobile mode the depth does not matter; in mobile mode a central SS at x = 39 stays
    // SS alone, and at 40 gains the CF line.
    if (slot.position == Position::SS && IsCentral(slot) && (!mobileMode || slot.x >= mobileStrikerDepth)) {
        return name + '\n' + PlayerPosition(Position::CF);
    }
    return name;
}

std::array<FormationIcon, slotCount> ManagerFormationMap(const FormationSlots& formation, bool mobileMode)
{
    constexpr double width = 100;
    constexpr double halfLength = 50;
    std::array<FormationIcon, slotCount> icons;
    std::ranges::transform(formation, icons.begin(), [mobileMode](const FormationSlot& slot) {
        // The axes change places: x = 25 and y = 50 become (0.5, 0.5).
        return FormationIcon {
            {slot.y / width, slot.x / halfLength}, PlayerPosition(slot, mobileMode), PlayerColor(slot.position)};
    });
    return icons;
}

} // namespace tarnix
