#pragma once

#include <QPointF>
#include <QString>

#include <array>

namespace tarnix {

/// What the tactics view and the game plan take from the squad screen: its manager and the eleven starting slots in
/// the squad's slot order (formation slot 1, the goalkeeper, first).
struct SquadStarter {
    /// Position code 0..12 of the slot; any other makes an outfielder.
    int positionInt = 0;
    /// Playing style code of the slot's player.
    int playingStyle = 0;
    /// As the slot's name label shows it.
    QString name;
    /// The slot's place on the squad pitch in formation units: `x` its depth (LocationX, 0..50 over the pitch map's
    /// height, the own half), `y` across (LocationY, 0..100 over its width). A slot at its formation place gives the
    /// formation's location; a dragged slot its dragged place.
    QPointF location;
    /// The rich text that the squad keeps over the slot's figure: the name and the overall; empty for an empty slot.
    QString label;
};

struct SquadStarters {
    /// 0 while the squad has no manager: the game plan then asks for a squad.
    int managerId = 0;
    std::array<SquadStarter, 11> starters;
};

} // namespace tarnix
