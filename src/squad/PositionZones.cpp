#include "squad/PositionZones.h"

#include <algorithm>
#include <array>

namespace tarnix {
namespace {

struct Range {
    double low;
    double high;

    [[nodiscard]] bool Holds(double value) const { return value > low && value < high; }
    [[nodiscard]] double Clamp(double value) const { return std::clamp(value, low, high); }
};

struct Zone {
    Position position;
    Range across;
    Range along;
};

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

enum class Flank { Left, Centre, Right };

Flank FlankOf(double across)
{
    if (across <= 20) {
        return Flank::Left;
    }
    return across >= 84 ? Flank::Right : Flank::Centre;
}

} // namespace

std::optional<Position> ZoneAt(PitchPlace place)
{
    const auto found = std::ranges::find_if(
        zones, [&](const Zone& zone) { return zone.across.Holds(place.x()) && zone.along.Holds(place.y()); });
    return found == zones.end() ? std::nullopt : std::optional(found->position);
}

Position RoleInZone(Position zone, Position role)
{
    using enum Position;
    const bool forward = zone == CF || zone == RWF || zone == LWF;
    const bool midfield = zone == AMF || zone == RMF || zone == LMF || zone == DMF;
    if ((forward && role == SS) || (midfield && role == CMF)) {
        return role;
    }
    return zone;
}

std::vector<Position> PitchRoleOptions(const PitchRoleRules& rules)
{
    using enum Position;
    const bool strikerFree = rules.strikers <= 1;
    const Flank flank = FlankOf(rules.across);
    switch (rules.truePosition) {
    case DMF:
        return {DMF, CMF};
    case CMF:
        if (flank == Flank::Centre) {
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
        switch (FlankOf(across)) {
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
        return {CB, LB};
    case RB:
        return {CB, RB};
    case CB:
        return {CB};
    default:
        return {};
    }
}

PitchPlace ClampPlayerPosition(PitchPlace place, Position position, Position role, double across, double along)
{
    using enum Position;
    const Flank flank = FlankOf(across);
    const Range flankRange = flank == Flank::Left ? left : flank == Flank::Right ? right : centre;
    std::optional<std::pair<Range, Range>> ranges;
    switch (position) {
    case CF:
        ranges = {centre, {role == SS ? 68.0 : 75.0, 100}};
        break;
    case SS:
        ranges = {flankRange, {68, 100}};
        break;
    case LWF:
        ranges = {left, {68, 100}};
        break;
    case RWF:
        ranges = {right, {68, 100}};
        break;
    case LMF:
        ranges = {left, {31, 67}};
        break;
    case RMF:
        ranges = {right, {31, 67}};
        break;
    case AMF:
        ranges = {centre, {51, 67}};
        break;
    case CMF:
        if (flank == Flank::Centre) {
            ranges = {centre, along > 25 ? Range {51, 67} : Range {30, 50}};
        } else {
            ranges = {flankRange, {31, 67}};
        }
        break;
    case DMF:
        ranges = {centre, {30, 50}};
        break;
    case LB:
        ranges = {left, {10, 30}};
        break;
    case RB:
        ranges = {right, {10, 30}};
        break;
    case CB:
        ranges = {centre, {10, 30}};
        break;
    default:
        break;
    }
    if (!ranges) {
        return place;
    }
    return {ranges->first.Clamp(place.x()), ranges->second.Clamp(place.y())};
}

} // namespace tarnix
