import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A club's or league's emblem, with a shield until it has arrived or when it never does.
Item {
    id: emblem

    property alias source: picture.source
    property real size: Theme.icon

    implicitHeight: size
    implicitWidth: size

    Icon {
        anchors.centerIn: parent
        color: Theme.secondary
        name: "shield"
        size: emblem.size * 0.8
        visible: !picture.ready
    }
    WebPicture {
        id: picture

        anchors.fill: parent
    }
}
