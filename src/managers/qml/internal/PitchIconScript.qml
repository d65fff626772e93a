import QtQuick
import Tarnix.Ui

// A player that can be dragged about. It only tells where the finger is: its owner places it.
Item {
    id: icon

    property string label
    property int group: 0
    // The item of whose size `moved` gives fractions.
    required property Item area

    signal moved(point place)
    signal dropped

    height: Theme.touch
    width: Theme.touch
    z: finger.pressed ? 1 : 0

    Rectangle {
        anchors.centerIn: parent
        border.color: Theme.ink
        color: Theme.positions[icon.group]
        height: width
        radius: width / 2
        width: finger.pressed ? Theme.heroIcon : Theme.chip

        Label {
            anchors.centerIn: parent
            color: Theme.ink
            size: Theme.tinySize
            strong: true
            text: icon.label
        }
        Icon {
            anchors.centerIn: parent
            color: Theme.ink
            name: "person"
            visible: icon.label === ""
        }
    }
    MouseArea {
        id: finger

        anchors.fill: parent
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        preventStealing: true

        onCanceled: icon.dropped()
        onPositionChanged: mouse => {
            const at = mapToItem(icon.area, mouse.x, mouse.y);
            icon.moved(Qt.point(at.x / icon.area.width, at.y / icon.area.height));
        }
        onReleased: icon.dropped()
    }
}
