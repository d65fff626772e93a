import QtQuick
import Tarnix.Ui

// Covers what lies behind an overlay and takes its input.
Rectangle {
    id: scrim

    signal tapped

    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        acceptedButtons: Qt.AllButtons
        anchors.fill: parent
        hoverEnabled: true

        onClicked: scrim.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
