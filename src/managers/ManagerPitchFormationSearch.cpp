/*
 * Holds the points where ten icons lie on a pitch and works out their positions from those points
 * at each read, storing no position. The zones are likewise rebuilt from the current edition, so a
 * change of edition can give a resting icon another position. Zones and Occupants walk the same
 * list, so entry n of one belongs to entry n of the other.
 */
#include "managers/ManagerPitchFormationSearch.h"

#include "shell/settings/GameSettings.h"

#include <QRectF>

#include <algorithm>

namespace tarnix {
namespace {

struct Zone {
    Position position;
    QRectF area;
};

std::vector<Zone> ZonesOf(const GameSettings& game)
{
    constexpr double flankWidth = 0.22;
    std::vector<Zone> zones;
    // Shares a lane of the pitch evenly among positions, from the front.
    const auto fill = [&](double left, double right, const std::vector<Position>& positions) {
        const double height = 1.0 / static_cast<double>(positions.size());
        double top = 0;
        for (const Position position : positions) {
            zones.push_back({position, {left, top, right - left, height}});
            top += height;
        }
    };
    using enum Position;
    fill(0, flankWidth, {LWF, LMF, LB});
    // The lane has four bands of 0.25, or five of 0.2 with the SS, so AMF begins at 0.25 in one
    // edition and at 0.4 in the other.
    fill(flankWidth, 1 - flankWidth,
        game.IsMobileVersion() ? std::vector {CF, SS, AMF, DMF, CB} : std::vector {CF, AMF, DMF, CB});
    fill(1 - flankWidth, 1, {RWF, RMF, RB});
    return zones;
}

} // namespace

ManagerPitchFormationSearch::ManagerPitchFormationSearch(const GameSettings& game)
    : game(game)
{
    connect(&game, &GameSettings::gameModeChanged, this, &ManagerPitchFormationSearch::Refresh);
}

void ManagerPitchFormationSearch::MoveIcon(int icon, QPointF place)
{
    // An index outside 0 to 9 makes at() throw. The point is kept even off every zone, until
    // DropIcon is called.
    players.at(icon) = place;
    emit iconsChanged();
}

void ManagerPitchFormationSearch::DropIcon(int icon)
{
    if (!PositionAt(players.at(icon))) {
        players.at(icon).reset();
        emit iconsChanged();
    }
}

void ManagerPitchFormationSearch::DefaultPlayerPositions()
{
    players = {};
    emit iconsChanged();
}

void ManagerPitchFormationSearch::Refresh()
{
    emit zonesChanged();
    emit iconsChanged();
}

PerPosition ManagerPitchFormationSearch::CalculatePlayerPostions() const
{
    // An icon in the holder or off every zone adds nothing, so the counts may sum to less than
    // ten.
    PerPosition counts;
    for (const Place& place : players) {
        if (const auto position = PositionAt(place)) {
            ++counts[*position];
        }
    }
    return counts;
}

QVariantList ManagerPitchFormationSearch::Zones() const
{
    QVariantList list;
    for (const Zone& zone : ZonesOf(game)) {
        list.append(QVariantMap {
            {"area", zone.area}, {"label", PlayerPosition(zone.position)}, {"name", ColumnName(zone.position)}});
    }
    return list;
}

QList<int> ManagerPitchFormationSearch::Occupants() const
{
    const PerPosition counts = CalculatePlayerPostions();
    QList<int> list;
    for (const Zone& zone : ZonesOf(game)) {
        list.append(counts[zone.position]);
    }
    return list;
}

QVariantList ManagerPitchFormationSearch::Icons() const
{
    QVariantList list;
    for (const Place& place : players) {
        const auto position = PositionAt(place);
        // In the holder the place reads as (0, 0), which is also the pitch's top left corner, so a
        // reader must look at `inHolder` first.
        list.append(QVariantMap {{"inHolder", !place}, {"place", place.value_or(QPointF())},
            {"label", position ? PlayerPosition(*position) : QString()},
            {"group", static_cast<int>(position ? PlayerColor(*position) : PositionGroup::None)}});
    }
    return list;
}

int ManagerPitchFormationSearch::Spare() const
{
    // Counts the empty places. An icon moved off the zones is not spare until it is dropped.
    return static_cast<int>(std::ranges::count(players, Place()));
}

std::optional<Position> ManagerPitchFormationSearch::PositionAt(const Place& place) const
{
    for (const Zone& zone : ZonesOf(game)) {
        // QRectF::contains includes the edges, so a point on a shared border fits two zones and
        // the earlier one wins: x = 0.22 belongs to the left flank, not the middle.
        if (place && zone.area.contains(*place)) {
            return zone.position;
        }
    }
    return std::nullopt;
}

} // namespace tarnix
