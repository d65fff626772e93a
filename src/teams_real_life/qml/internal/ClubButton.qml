import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A club of the chosen league. It appears with a short fade.
Pressable {
    id: button

    required property int index
    required property string name
    required property url emblem

    fill: Theme.raised
    implicitHeight: Theme.row
    objectName: "club"
    opacity: 0
    padding: Theme.small
    radius: Theme.cardRadius
    text: name

    contentItem: RowLayout {
        spacing: Theme.gap

        Emblem {
            size: Theme.touch - Theme.tiny
            source: button.emblem
        }
        Label {
            Layout.fillWidth: true
            objectName: "name"
            strong: true
            text: button.name
        }
        Icon {
            color: Theme.secondary
            name: "chevron_right"
        }
    }

    Component.onCompleted: opacity = 1

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.slide
        }
    }
}
