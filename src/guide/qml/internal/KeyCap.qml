import QtQuick
import Tarnix.Ui

// One control of a diagram: its drawn shape, its name, and the way to push it.
Rectangle {
    id: cap

    required property var key
    // Sticks and face buttons are round; shoulders, triggers and touch gestures are bars.
    readonly property bool round: key.control <= 5 || key.control === 10 || key.control === 11 || key.control === 12
        || key.control === 13
    readonly property color tint: Theme.positions[key.control % 4]

    border.color: tint
    border.width: Theme.stroke
    color: Theme.raised
    implicitHeight: Theme.chip
    implicitWidth: Math.max(Theme.chip, name.implicitWidth + Theme.margin + (arrow.visible ? Theme.smallIcon : 0))
    radius: round ? height / 2 : Theme.badgeRadius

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
