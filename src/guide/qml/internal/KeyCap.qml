import QtQuick
import Tarnix.Ui

// One control of a diagram: its drawn shape, its name, and the way to push it.
Rectangle {
    id: cap

    required property var key
    readonly property color tint: Theme.positions[key.tint]

    border.color: tint
    border.width: Theme.stroke
    color: Theme.raised
    implicitHeight: Theme.chip
    implicitWidth: Math.max(Theme.chip, name.implicitWidth + Theme.margin + (arrow.visible ? Theme.smallIcon : 0))
    radius: key.round ? height / 2 : Theme.badgeRadius

    Row {
        anchors.centerIn: parent
        spacing: Theme.stroke

        Icon {
            id: arrow

            color: cap.tint
            name: "arrow_upward"
            rotation: cap.key.direction
            size: Theme.smallIcon
            visible: cap.key.direction >= 0
        }
        Label {
            id: name

            size: Theme.smallSize
            strong: true
            text: cap.key.name
        }
    }
}
