import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

T.ScrollBar {
    id: bar

    implicitHeight: Theme.small
    implicitWidth: Theme.small
    minimumSize: 0.06
    objectName: "scrollBar"
    padding: Theme.stroke
    visible: size < 1

    contentItem: Rectangle {
        color: Theme.secondary
        opacity: bar.active || bar.policy === T.ScrollBar.AlwaysOn ? 2 * Theme.dimmed : 0
        radius: Theme.stroke

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.slide
            }
        }
    }
}
