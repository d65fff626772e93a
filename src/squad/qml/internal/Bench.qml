pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tarnix.Squad
import Tarnix.Ui

// The seven substitutes, in rows that fill the width.
Flow {
    id: bench

    required property SquadBuilder squad
    /// How many substitutes a row holds, and how wide one may grow to fill it.
    property int perRow: 7
    property real largestWidth: Theme.tile
    readonly property real fittingWidth: Math.floor(Math.min(largestWidth, (width - (perRow - 1) * spacing) / perRow))

    spacing: Theme.small

    Repeater {
        model: bench.squad.slotList

        SlotToken {
            id: token

            required property int index

            held: bench.squad.heldSlot === index
            marked: bench.squad.placementMode
            // Two lines, but on a short upright screen one, so that the pitch above keeps its room.
            nameLines: Window.height < Theme.column * 2.2 && Window.height > Window.width ? 1 : 2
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
