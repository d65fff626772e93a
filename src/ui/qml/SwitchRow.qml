import QtQuick
import Tarnix.Ui

ListRow {
    id: row

    property bool on: false

    signal switched(bool wanted)

    Accessible.checked: on
    Accessible.role: Accessible.CheckBox

    onClicked: switched(!on)

    Rectangle {
        color: row.on ? Theme.accent : Theme.line
        implicitHeight: Theme.icon
        implicitWidth: Theme.touch
        radius: height / 2

        Rectangle {
            color: row.on ? Theme.ink : Theme.secondary
            height: parent.height - 2 * y
            radius: height / 2
            width: height
            x: row.on ? Theme.touch - width - y : y
            y: Theme.tiny

            Behavior on x {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}
