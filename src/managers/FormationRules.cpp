/*
 * Works out from the slots of a formation what managers are filtered by: its name, its strikers
 * and attacking midfielders, and the number of players in each zone. A slot's y decides between
 * left, centre and right, and its x is the depth. FormationFilter::Accepts brings the results
 * together.
 */
#include "managers/FormationRules.h"

#include <algorithm>
#include <span>

namespace tarnix {
namespace {

using enum Position;

constexpr int mobileStrikerDepth = 40;

/// The slots from this number on; the goalkeeper's is 1.
std::span<const FormationSlot> From(int number, const FormationSlots& formation)
{
    // Numbers start at 1, so 9 skips the first eight slots; the formation must have at least
    // number - 1 of them.
    return std::span(formation).subspan(number - 1);
}

bool IsInCountedBand(const FormationSlot& slot)
{
    // These bands are not the ones ByBand uses, so the counts and the zones may place one slot
    // differently.
    return widerCentreBands.Of(slot.y) == Flank::Centre;
}

Position ByBand(const FormationSlot& slot, Position left, Position centre, Position right)
{
    switch (formationBands.Of(slot.y)) {
    case Flank::Left:
        return left;
    case Flank::Right:
        return right;
    default:
        return centre;
    }
}

// Only CB, CMF and SS depend on where the slot lies. A central CMF becomes AMF if advanced and DMF
// if not, so none is left as CMF.
Position ZoneOf(const FormationSlot& slot, bool mobileMode)
{
    switch (slot.position) {
    case CB:
        return ByBand(slot, LB, CB, RB);
    case CMF:
        return ByBand(slot, LMF, IsAdvanced(slot) ? AMF : DMF, RMF);
    case SS:
        return MobileVersionSupportStrikerCheck(slot, mobileMode);
    default:
        return slot.position;
    }
}

} // namespace

const FormationSlots& SlotsOf(const Manager& manager, FormationSet set)
{
    return set == FormationSet::Attacking ? manager.attacking : manager.defensive;
}

Playstyle TacticOf(const Manager& manager, FormationSet set)
{
    return set == FormationSet::Attacking ? manager.TacticTypeF1 : manager.TacticTypeF2;
}

QString FormationCalculator(const FormationSlots& formation)
{
    // Counts a range of enumerators, so the names depend on the order of Position. Lines of 4, 2,
    // 1 and 3 give 4-2-1-3; an empty midfield line is left out, so 4, 0, 3 and 3 give 4-3-3.
    const auto count = [&](Position first, Position last) {
        return std::ranges::count_if(
            formation, [=](const FormationSlot& slot) { return slot.position >= first && slot.position <= last; });
    };
    QString name = QString::number(count(CB, RB)) + '-';
    for (const auto line : {count(DMF, CMF), count(LMF, AMF)}) {
        if (line > 0) {
            name += QString::number(line) + '-';
        }
    }
    const auto forwards = count(LWF, CF);
    return forwards > 0 ? name + QString::number(forwards) : name;
}

int StrikerCount(const FormationSlots& formation, bool mobileMode)
{
    constexpr int firstSlot = 9;
    return static_cast<int>(std::ranges::count_if(From(firstSlot, formation), [=](const FormationSlot& slot) {
        return (slot.position == SS || slot.position == CF) && IsInCountedBand(slot)
            && (!mobileMode || slot.x >= mobileStrikerDepth);
    }));
}

int AttackingMidfielderCount(const FormationSlots& formation)
{
    constexpr int firstSlot = 5;
    return static_cast<int>(std::ranges::count_if(From(firstSlot, formation), [](const FormationSlot& slot) {
        return (slot.position == CMF || slot.position == AMF) && IsAdvanced(slot) && IsInCountedBand(slot);
    }));
}

Position MobileVersionSupportStrikerCheck(const FormationSlot& slot, bool mobileMode)
{
    // In the centre, mobile mode makes x 39 an SS and x 40 a CF; otherwise it is a CF at any
    // depth.
    return ByBand(slot, LWF, mobileMode && slot.x < mobileStrikerDepth ? SS : CF, RWF);
}

PerPosition CustomFormationSearch(const FormationSlots& formation, bool mobileMode)
{
    PerPosition counts;
    for (const FormationSlot& slot : From(2, formation)) {
        // Has is asked first because not every position need have a counter.
        if (const Position zone = ZoneOf(slot, mobileMode); zone != GK && PerPosition::Has(zone)) {
            ++counts[zone];
        }
    }
    return counts;
}

bool FormationFilter::Accepts(const FormationSlots& formation, bool mobileMode) const
{
    // Zero accepts any count; other values must match exactly, so 2 rejects 3. The wanted value
    // comes first, which is why the filter's zones are the first range below.
    const auto meets = [](int wanted, int count) { return wanted == 0 || wanted == count; };
    return meets(strikers, StrikerCount(formation, mobileMode))
        && meets(attackingMidfielders, AttackingMidfielderCount(formation))
        && std::ranges::equal(zones.values, CustomFormationSearch(formation, mobileMode).values, meets)
        && (name.isEmpty() || name == FormationCalculator(formation));
}

} // namespace tarnix
