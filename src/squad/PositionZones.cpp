/*
 * Divides the pitch into rectangular zones, one for each of ten positions, and answers questions
 * about tokens from them. ZoneAt turns a place into a position, and RoleInZone then decides
 * whether the token keeps its finer role. The option functions list the labels a menu may offer,
 * and ClampPlayerPosition holds a token within its zone. SS, CMF and GK have no zone of their own,
 * so the first two borrow one by flank and depth, and a goalkeeper is left alone. NearestPlace
 * searches outwards for a spot that a caller's test accepts.
 */
#include "squad/PositionZones.h"

#include "data/Formation.h"

#include <QPoint>

#include <algorithm>
#include <array>

namespace tarnix {
namespace {

struct Range {
    double low;
    double high;

    // Both ends are left out here, while Clamp can return them. A token clamped to across 28
    // therefore stands on an edge that ZoneAt assigns to no zone.
    [[nodiscard]] bool Holds(double value) const { return value > low && value < high; }
    [[nodiscard]] double Clamp(double value) const { return std::clamp(value, low, high); }
};

struct Zone {
    Position position;
    Range across;
    Range along;
};

// The flanks leave gaps of one unit between them, so 27.5 across lies in no zone.
constexpr Range left {1, 27};
constexpr Range centre {28, 76};
constexpr Range right {77, 100};

// In the order in which they are tried; they do not overlap.
constexpr std::array zones {
    Zone {Position::CF, centre, {68, 100}},
    Zone {Position::RWF, right, {68, 100}},
    Zone {Position::LWF, left, {68, 100}},
    Zone {Position::AMF, centre, {51, 67}},
    Zone {Position::RMF, right, {31, 67}},
    Zone {Position::LMF, left, {31, 67}},
    Zone {Position::DMF, centre, {30, 50}},
    Zone {Position::RB, right, {10, 30}},
    Zone {Position::LB, left, {10, 30}},
    Zone {Position::CB, centre, {10, 30}},
};

} // namespace

std::optional<Position> ZoneAt(PitchPlace place)
{
    // For example (50, 60) is central and between 51 and 67, so it gives AMF; (50, 5) lies below
    // every zone and gives none.
    const auto found = std::ranges::find_if(
        zones, [&](const Zone& zone) { return zone.across.Holds(place.x()) && zone.along.Holds(place.y()); });
    return found == zones.end() ? std::nullopt : std::optional(found->position);
}

Position RoleInZone(Position zone, Position role)
{
    using enum Position;
    const bool forward = zone == CF || zone == RWF || zone == LWF;
    const bool midfield = zone == AMF || zone == RMF || zone == LMF || zone == DMF;
    // SS entering the LWF zone stays SS, but entering the AMF zone it becomes AMF.
    if ((forward && role == SS) || (midfield && role == CMF)) {
        return role;
    }
    return zone;
}

std::vector<Position> PitchRoleOptions(const PitchRoleRules& rules)
{
    using enum Position;
    // With one CF shown a second may still be labelled; with two, CF is no longer offered, not
    // even to a token that has it.
    const bool strikerFree = rules.strikers <= 1;
    const Flank flank = widerCentreBands.Of(rules.across);
    switch (rules.truePosition) {
    case DMF:
        return {DMF, CMF};
    case CMF:
        if (flank == Flank::Centre) {
            // Exactly 25 counts as deep and offers DMF. ClampZone and BenchRoleOptions split at
            // the same value, so change them together.
            return {CMF, rules.along > 25 ? AMF : DMF};
        }
        return {CMF, flank == Flank::Left ? LMF : RMF};
    case LMF:
        return {LMF, CMF};
    case RMF:
        return {RMF, CMF};
    case AMF:
        return {AMF, CMF};
    case LWF:
        return {LWF, SS};
    case RWF:
        return {RWF, SS};
    case SS:
        if (flank == Flank::Centre) {
            if (rules.mobileVersion && rules.along < 40) {
                return {};
            }
            return strikerFree ? std::vector {SS, CF} : std::vector {SS};
        }
        return {SS, flank == Flank::Left ? LWF : RWF};
    case CF:
        return strikerFree ? std::vector {CF, SS} : std::vector {SS};
    // Defenders and the goalkeeper get no choice on the pitch, though BenchRoleOptions gives full
    // backs one.
    default:
        return {};
    }
}

std::vector<Position> BenchRoleOptions(Position position, double across, double along)
{
    using enum Position;
    switch (position) {
    case CF:
        return {CF, SS};
    case SS:
        switch (widerCentreBands.Of(across)) {
        case Flank::Left:
            return {SS, LWF};
        case Flank::Right:
            return {SS, RWF};
        default:
            return {SS, CF};
        }
    case LWF:
        return {LWF, SS};
    case RWF:
        return {RWF, SS};
    case LMF:
        return {LMF, CMF};
    case RMF:
        return {RMF, CMF};
    case AMF:
        return {AMF, CMF};
    case CMF:
        return {CMF, along > 25 ? AMF : DMF};
    case DMF:
        return {DMF, CMF};
    case LB:
        // Here CB comes before the slot's own position, unlike in the other cases.
        return {CB, LB};
    case RB:
        return {CB, RB};
    case CB:
        return {CB};
    default:
        return {};
    }
}

namespace {

const Zone* ZoneOf(Position position)
{
    // The pointer leads into the constant table, so it stays valid; SS, CMF and GK give null.
    const auto found = std::ranges::find(zones, position, &Zone::position);
    return found == zones.end() ? nullptr : &*found;
}

/// The zone that keeps a token of `position`: a second striker's is the forward zone of his flank, a central
/// midfielder's the midfield zone of his flank or, in the centre, the attacking or the defensive one by his depth.
const Zone* ClampZone(Position position, double across, double along)
{
    using enum Position;
    const Flank flank = widerCentreBands.Of(across);
    switch (position) {
    case SS:
        return ZoneOf(flank == Flank::Left ? LWF : flank == Flank::Right ? RWF : CF);
    case CMF:
        if (flank == Flank::Centre) {
            return ZoneOf(along > 25 ? AMF : DMF);
        }
        return ZoneOf(flank == Flank::Left ? LMF : RMF);
    default:
        return ZoneOf(position);
    }
}

} // namespace

PitchPlace ClampPlayerPosition(PitchPlace place, Position position, Position role, double across, double along)
{
    // The zone is chosen by the formation spot (across, along), not by the place being clamped.
    const Zone* zone = ClampZone(position, across, along);
    if (zone == nullptr) {
        return place;
    }
    Range up = zone->along;
    // A centre forward keeps clear of the forward zone's lower end, unless his label makes him a second striker.
    if (position == Position::CF && role != Position::SS) {
        // A CF token at (20, 70) moves to (28, 75), but to (28, 70) when its label is SS.
        up.low = 75;
    }
    return {zone->across.Clamp(place.x()), up.Clamp(place.y())};
}

std::optional<PitchPlace> NearestPlace(PitchPlace place, const std::function<bool(PitchPlace)>& takes)
{
    if (takes(place)) {
        return place;
    }
    // The steps of half a unit to every spot that the pitch may hold around a place on it, nearest first.
    static const std::vector<QPoint> steps = [] {
        // 200 half steps are 100 units, enough to reach the far corner from any place on the
        // pitch.
        constexpr int reach = 200;
        std::vector<QPoint> all;
        all.reserve((2 * reach + 1) * (2 * reach + 1));
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                all.emplace_back(x, y);
            }
        }
        // The sort is stable, so equally near spots keep the order in which they were made: left,
        // down, up, right at half a unit. The table of 401 * 401 steps is built once, at the first
        // call that needs it.
        std::ranges::stable_sort(all, {}, [](QPoint step) { return QPoint::dotProduct(step, step); });
        return all;
    }();
    for (const QPoint step : steps) {
        const PitchPlace spot = place + QPointF(step) / 2;
        // Bounds are tested first, so takes sees only spots on the pitch here. When it holds
        // nowhere it is called about 40,000 times, so it should be cheap.
        if (spot.x() >= 0 && spot.x() <= 100 && spot.y() >= 0 && spot.y() <= 100 && takes(spot)) {
            return spot;
        }
    }
    return std::nullopt;
}

} // namespace tarnix
