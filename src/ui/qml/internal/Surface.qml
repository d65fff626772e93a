import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

// The background of anything pressable, with its hover, press and keyboard-focus looks.
Rectangle {
    id: surface

    required property T.AbstractButton control

    color: Theme.none
    radius: Theme.cardRadius

    Rectangle {
        anchors.fill: parent
        border.color: Theme.text
        border.width: surface.control.visualFocus ? Theme.stroke : 0
        color: surface.control.down ? Theme.pressed : surface.control.hovered ? Theme.hover : Theme.none
        radius: surface.radius
        visible: surface.control.down || surface.control.hovered || surface.control.visualFocus
    }
}
