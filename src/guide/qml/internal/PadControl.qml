import QtQuick
import Tarnix.Ui

// A button or stick of the drawn pad, lit while its press lasts; a stick leans the way it is pushed.
Rectangle {
    id: control

    required property PressClock clock
    required property int code
    property bool stick: false
    property string caption
    readonly property var press: clock.pressOf(code)

    border.color: press ? Theme.accent : Theme.line
    border.width: Theme.stroke
    color: press && !stick ? Theme.accent : Theme.panel
    radius: Math.min(width, height) / 2

    Rectangle {
        readonly property real reach: control.press && control.press.direction >= 0 ? control.width / 4 : 0
        readonly property real angle: control.press ? (control.press.direction - 90) * Math.PI / 180 : 0

        color: control.press ? Theme.accent : Theme.raised
        height: width
        radius: width / 2
        visible: control.stick
        width: control.width / 2
        x: (control.width - width) / 2 + reach * Math.cos(angle)
        y: (control.height - height) / 2 + reach * Math.sin(angle)
    }
    Label {
        anchors.centerIn: parent
        color: control.press && !control.stick ? Theme.ink : Theme.secondary
        size: Theme.tinySize
        strong: true
        text: control.caption
        visible: !control.stick
    }
}
