pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// Eleven cards as they line up, attack at the top. An empty slot is an outline.
Rectangle {
    id: pitch

    required property HomeStrips strips
    // By slot: the place across, in card widths from the centre, and the line.
    readonly property var across: [0, -0.5, 0.5, -1.5, 1.5, 0, -1.2, 1.2, -1.2, 1.2, 0]
    readonly property var lines: [3, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0]
    readonly property real step: Math.min((width - Theme.margin) / 4, Theme.smallCard)
    readonly property real cardWidth: Math.max(1, step - Theme.small)
    readonly property real lineHeight: Theme.cardAspect * cardWidth + Theme.gap

    function place(slot: int): point {
        return Qt.point((width - cardWidth) / 2 + across[slot] * step, Theme.gap + lines[slot] * lineHeight);
    }

    color: Qt.darker(Theme.proficiencies[1], 1.8)
    implicitHeight: 4 * lineHeight + Theme.gap
    radius: Theme.panelRadius

    Repeater {
        model: pitch.across.length

        Rectangle {
            required property int index

            border.color: Theme.pressed
            color: Theme.none
            height: Theme.cardAspect * width
            radius: Theme.cardRadius
            width: pitch.cardWidth
            x: pitch.place(index).x
            y: pitch.place(index).y
        }
    }
    Repeater {
        model: pitch.strips.eleven

        TOTWCard {
            readonly property point place: pitch.place(pitch.strips.elevenSlots[entry] ?? 0)

            cards: pitch.strips.eleven
            width: pitch.cardWidth
            x: place.x
            y: place.y
        }
    }
}
