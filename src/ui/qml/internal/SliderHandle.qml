import QtQuick
import Tarnix.Ui

Rectangle {
    property bool focused: false

    border.color: Theme.accent
    border.width: focused ? Theme.stroke : 0
    color: Theme.text
    implicitHeight: Theme.icon
    implicitWidth: Theme.icon
    radius: width / 2
    y: (parent.height - height) / 2
}
