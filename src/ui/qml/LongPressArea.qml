import QtQuick
import Tarnix.Ui

// A tap or a long press on its parent. A drag cancels both; a right click counts as a long press.
MouseArea {
    id: area

    property real radius: 0

    signal shortPress
    signal longPress

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    activeFocusOnTab: true
    anchors.fill: parent
    hoverEnabled: true
    pressAndHoldInterval: Theme.longPress

    Keys.onMenuPressed: longPress()
    Keys.onReturnPressed: shortPress()
    onClicked: mouse => mouse.button === Qt.RightButton ? longPress() : shortPress()
    onPressAndHold: longPress()

    Rectangle {
        anchors.fill: parent
        color: area.containsPress || area.activeFocus ? Theme.pressed : Theme.hover
        radius: area.radius
        visible: area.containsMouse || area.activeFocus
    }
}
