pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// A choice of one among a few short texts.
Rectangle {
    id: control

    property var options: []
    /// Object names of the segments, in the order of the options; the same in every language.
    property var names: []
    property int current: -1
    property color tint: Theme.accent

    signal chosen(int index)

    color: Theme.shade
    implicitHeight: Theme.touch
    implicitWidth: options.length * Theme.touch
    radius: Theme.cardRadius

    Row {
        Repeater {
            model: control.options.length

            Pressable {
                id: segment

                required property int index

                Accessible.checked: index === control.current
                fill: index === control.current ? control.tint : Theme.none
                height: control.height
                objectName: control.names[index] ?? ""
                text: control.options[index]
                width: control.width / control.options.length

                contentItem: Label {
                    color: segment.index === control.current ? Theme.ink : Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    strong: true
                    text: segment.text
                }

                onClicked: control.chosen(index)
            }
        }
    }
}
