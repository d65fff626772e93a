import QtQuick
import Tarnix.Ui

// A thin bar filled from `start` to `value`, both fractions of its length.
Rectangle {
    id: meter

    property real start: 0
    property real value: 0
    property color tint: Theme.accent

    color: Theme.line
    implicitHeight: Theme.bar
    radius: height / 2

    Rectangle {
        color: meter.tint
        height: meter.height
        radius: meter.radius
        width: meter.width * Math.max(0, Math.min(1, meter.value) - meter.start)
        x: meter.width * meter.start
    }
}
