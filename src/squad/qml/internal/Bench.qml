pragma ComponentBehavior: Bound
import QtQuick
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
    // One size for every name on the bench, the largest in which each keeps within its room.
    readonly property int nameSize: {
        let size = Theme.tinySize;
        for (let i = 0; i < children.length; ++i) {
            const token = children[i];
            if (token.visible && token.fittingSize !== undefined)
                size = Math.min(size, token.fittingSize);
        }
        return size;
    }

    spacing: Theme.small

    Repeater {
        model: bench.squad.slotList

        SlotToken {
            id: token

            required property int index

            held: bench.squad.heldSlot === index
            marked: bench.squad.placementMode
            // Each name may reach a quarter of the way to the next token, on two lines, so that a gap keeps
            // neighbouring names apart.
            labelRoom: width + bench.spacing / 2
            nameSize: bench.nameSize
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
