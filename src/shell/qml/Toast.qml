import QtQuick
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: root

    required property NotificationController toast

    Rectangle {
        Accessible.name: label.text
        Accessible.role: Accessible.AlertMessage
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.text
        height: label.height + Theme.large
        objectName: "toast"
        opacity: root.toast.open ? 1 : 0
        radius: Theme.panelRadius
        visible: opacity > 0
        width: label.width + 2 * Theme.margin
        y: root.height - height - Theme.tile - Theme.small

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.slide
            }
        }

        Label {
            id: label

            anchors.centerIn: parent
            color: Theme.ink
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            strong: true
            text: root.toast.text
            width: Math.min(implicitWidth, Theme.column - Theme.large)
            wrapMode: Text.Wrap
        }
    }
}
