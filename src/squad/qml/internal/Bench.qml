pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Squad
import Tarnix.Ui

// The seven substitutes, in as few rows as keep every name whole and apart from the next.
Grid {
    id: bench

    required property SquadBuilder squad
    /// How many substitutes a row holds at most, and how wide one may grow to fill it.
    property int most: 7
    property real largestWidth: Theme.tile
    // The substitutes as they stand, and their names.
    readonly property var shown: {
        const tokens = [];
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible && children[i].shownName !== undefined)
                tokens.push(children[i]);
        }
        return tokens;
    }
    readonly property var drawing: PitchFit.Rows(shown.map(token => token.shownName), Qt.font({
            "family": Theme.family,
            "weight": Font.Bold
        }), width, spacing, largestWidth, most, Theme.tinySize, Theme.leastSize, Theme.hairline)

    columnSpacing: drawing.spacing
    columns: drawing.perRow
    rowSpacing: Theme.small
    spacing: Theme.small

    Repeater {
        model: bench.squad.slotList

        SlotToken {
            id: token

            required property int index

            held: bench.squad.heldSlot === index
            // As wide as the token and the room beyond the spacing on its row, less the pixel that a name keeps
            // spare, so that neighbouring names keep apart; a word too long for it takes what its neighbours leave, as
            // the drawing has it.
            labelRoom: width + bench.columnSpacing - bench.spacing - Theme.hairline
            labelShift: bench.drawing.shifts[bench.shown.indexOf(token)] ?? 0
            marked: bench.squad.placementMode
            nameSize: bench.drawing.nameSize
            objectName: "benchSlot" + index
            visible: slot.substitute
            width: bench.drawing.tile

            LongPressArea {
                radius: Theme.cardRadius

                onLongPress: bench.squad.Hold(token.index)
                onShortPress: bench.squad.Click(token.index)
            }
        }
    }
}
