import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A manager's picture, with a stand-by until it has arrived or when it never does.
Rectangle {
    id: face

    property alias source: picture.source
    property real size: Theme.row

    color: Theme.raised
    implicitHeight: size
    implicitWidth: size
    radius: Theme.cardRadius

    Icon {
        anchors.centerIn: parent
        color: Theme.secondary
        name: "person"
        size: face.size * 0.7
        visible: !picture.ready
    }
    WebPicture {
        id: picture

        anchors.fill: parent
        crop: true
        radius: face.radius
    }
}
