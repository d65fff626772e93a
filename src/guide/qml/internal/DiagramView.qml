pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// What to press: keys held together joined by a plus, keys in turn by an arrow.
Flow {
    id: diagram

    property var keys: []

    Layout.fillWidth: true
    spacing: Theme.tiny

    Repeater {
        model: diagram.keys

        Row {
            id: step

            required property int index
            required property var modelData

            spacing: Theme.tiny

            Icon {
                color: Theme.secondary
                height: Theme.chip
                name: step.modelData.then ? "arrow_forward" : "add"
                size: Theme.smallIcon
                visible: step.index > 0
            }
            KeyCap {
                key: step.modelData
            }
        }
    }
}
