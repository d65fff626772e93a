pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// A team's own half, its goal at the bottom, with the players of a formation on it.
Rectangle {
    id: map

    // Each has a `place` (fractions across from the left and up from the goal line), a `label` and a position `group`.
    property var icons: []
    // Without labels the players are dots.
    property bool labelled: true
    readonly property real inset: labelled ? Theme.small : 0
    readonly property real iconSize: labelled ? Math.min(Theme.chip, height / 7.5) : Theme.bar

    color: Theme.pitch
    radius: labelled ? Theme.cardRadius : Theme.badgeRadius

    Rectangle {
        id: field

        anchors.fill: parent
        anchors.margins: map.inset
        border.color: map.labelled ? Theme.pitchLine : Theme.none
        clip: true
        color: Theme.none

        Marking {
            height: width
            radius: width / 2
            width: field.width * 0.27
            y: -height / 2
        }
        Marking {
            height: field.height * 0.26
            width: field.width * 0.58
            y: field.height - height
        }
        Marking {
            height: field.height * 0.1
            visible: map.labelled
            width: field.width * 0.27
            y: field.height - height
        }
    }
    Repeater {
        model: map.icons

        Rectangle {
            id: icon

            required property var modelData

            function within(start: real, room: real): real {
                return Math.max(0, Math.min(room - map.iconSize, map.inset + start - map.iconSize / 2));
            }

            color: Theme.positions[modelData.group]
            height: width
            objectName: "slot"
            radius: width / 2
            width: map.iconSize
            x: within(modelData.place.x * field.width, map.width)
            y: within((1 - modelData.place.y) * field.height, map.height)

            Label {
                anchors.centerIn: parent
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                lineHeight: lineCount > 1 ? 0.85 : 1
                size: Theme.tinySize
                strong: true
                text: map.labelled ? icon.modelData.label : ""
            }
        }
    }

    component Marking: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        border.color: Theme.pitchLine
        color: Theme.none
    }
}
