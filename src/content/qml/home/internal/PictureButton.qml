import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A banner from the content server, with a placeholder until it has arrived.
Pressable {
    id: button

    property alias source: picture.source
    readonly property alias ready: picture.ready

    fill: Theme.panel
    radius: Theme.panelRadius

    Icon {
        anchors.centerIn: parent
        color: Theme.line
        name: "image"
        size: Theme.heroIcon
        visible: !picture.ready
    }
    WebPicture {
        id: picture

        anchors.fill: parent
        radius: button.radius
    }
}
