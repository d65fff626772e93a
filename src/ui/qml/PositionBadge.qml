import QtQuick
import Tarnix.Ui

Rectangle {
    id: badge

    property alias text: label.text
    property int group: 0

    color: Theme.positions[group]
    implicitHeight: Theme.smallIcon
    implicitWidth: label.implicitWidth + Theme.small
    radius: Theme.tiny

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.ink
        size: Theme.tinySize
        strong: true
    }
}
