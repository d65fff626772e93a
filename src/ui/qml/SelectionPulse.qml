import QtQuick
import Tarnix.Ui

// Marks the chosen one of a group of buttons: a tint that swells to 70 % and fades every 1.4 seconds.
Rectangle {
    id: pulse

    anchors.fill: parent
    color: Theme.accentSoft
    radius: Theme.cardRadius

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: pulse.visible

        NumberAnimation {
            duration: 700
            from: 0
            to: 0.7
        }
        NumberAnimation {
            duration: 700
            to: 0
        }
    }
}
