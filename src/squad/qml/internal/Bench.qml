pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Squad
import Tarnix.Ui

// The seven substitutes, in rows that fill the width.
Flow {
    id: bench

    required property SquadBuilder squad
    property real tokenWidth: Theme.tile
    // All seven in one row.
    readonly property real fittingWidth: Math.floor(Math.min(Theme.tile, (width - 6 * spacing) / 7))

    spacing: Theme.small

    Repeater {
        model: bench.squad.slotList

        SlotToken {
            id: token

            required property int index

            held: bench.squad.heldSlot === index
            marked: bench.squad.placementMode
            // One line, so that the pitch above keeps its room.
            nameLines: 1
            objectName: "benchSlot" + index
            visible: slot.substitute
            width: bench.fittingWidth

            LongPressArea {
                radius: Theme.cardRadius

                onLongPress: bench.squad.Hold(token.index)
                onShortPress: bench.squad.Click(token.index)
            }
        }
    }
}
