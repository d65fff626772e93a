pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Guide
import Tarnix.Ui

// The phone's touch controls, playing the touch clip of an entry.
Rectangle {
    id: screen

    required property AnimationPlayer player
    readonly property real unit: width / 12
    readonly property var swipe: timeline.pressOf(14)

    border.color: Theme.line
    border.width: Theme.stroke
    color: Theme.pitch
    implicitHeight: width * 0.45
    objectName: "touchAnimation"
    radius: Theme.panelRadius

    PressClock {
        id: timeline

        player: screen.player
        shown: screen.visible
    }
    PadControl {
        clock: timeline
        code: 10
        height: width
        opacity: 0.9
        stick: true
        width: screen.unit * 3
        x: screen.unit
        y: screen.height - height - screen.unit * 0.6
    }
    Repeater {
        model: [{
                "code": 11,
                "x": 8.4,
                "y": 3.2
            }, {
                "code": 12,
                "x": 10.2,
                "y": 2.2
            }, {
                "code": 13,
                "x": 8.6,
                "y": 1.2
            }]

        PadControl {
            required property var modelData

            caption: [qsTr("Pass"), qsTr("Shoot"), qsTr("Sprint")][modelData.code - 11]
            clock: timeline
            code: modelData.code
            height: width
            width: screen.unit * 1.5
            x: modelData.x * screen.unit
            y: modelData.y * screen.unit
        }
    }
    // A swipe across the right half, drawn as a trail in its direction.
    Icon {
        color: Theme.accent
        name: "swipe"
        rotation: screen.swipe ? screen.swipe.direction : 0
        size: Theme.heroIcon
        visible: screen.swipe !== null
        x: screen.width * 0.55
        y: (screen.height - height) / 2
    }
}
