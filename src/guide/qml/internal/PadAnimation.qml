pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Guide
import Tarnix.Ui

// The game pad, playing the console clip of an entry.
Item {
    id: pad

    required property AnimationPlayer player
    readonly property real unit: width / 12

    implicitHeight: width * 0.55
    objectName: "padAnimation"

    PressClock {
        id: timeline

        player: pad.player
        shown: pad.visible
    }
    // Shoulders above triggers, on both sides.
    Repeater {
        model: [{
                "code": 8,
                "x": 1.2,
                "y": 0
            }, {
                "code": 6,
                "x": 1.2,
                "y": 0.7
            }, {
                "code": 9,
                "x": 8.3,
                "y": 0
            }, {
                "code": 7,
                "x": 8.3,
                "y": 0.7
            }]

        PadControl {
            required property var modelData

            caption: ""
            clock: timeline
            code: modelData.code
            height: pad.unit * 0.6
            radius: height / 2
            width: pad.unit * 2.5
            x: modelData.x * pad.unit
            y: modelData.y * pad.unit
        }
    }
    Rectangle {
        border.color: Theme.line
        border.width: Theme.stroke
        color: Theme.raised
        height: pad.height - y
        radius: height / 2.5
        width: pad.width
        y: pad.unit * 1.4

        PadControl {
            clock: timeline
            code: 0
            height: width
            stick: true
            width: pad.unit * 2
            x: pad.unit * 1.4
            y: pad.unit * 0.8
        }
        PadControl {
            clock: timeline
            code: 1
            height: width
            stick: true
            width: pad.unit * 2
            x: pad.unit * 6.6
            y: pad.unit * 3
        }
        // The four face buttons, as a diamond.
        Repeater {
            model: [{
                    "code": 4,
                    "x": 9,
                    "y": 0.5
                }, {
                    "code": 3,
                    "x": 10.2,
                    "y": 1.6
                }, {
                    "code": 2,
                    "x": 9,
                    "y": 2.7
                }, {
                    "code": 5,
                    "x": 7.8,
                    "y": 1.6
                }]

            PadControl {
                required property var modelData

                caption: [qsTr("P"), qsTr("S"), qsTr("T"), qsTr("L")][modelData.code - 2]
                clock: timeline
                code: modelData.code
                height: width
                width: pad.unit * 1.1
                x: modelData.x * pad.unit - width / 2 + pad.unit * 0.2
                y: modelData.y * pad.unit
            }
        }
    }
}
