import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

// The base of all buttons. Like every control here it only asks: what it shows comes from its owner.
T.AbstractButton {
    id: button

    property color fill: Theme.none
    property color outline: Theme.none
    property real radius: Theme.cardRadius

    Accessible.role: Accessible.Button
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    opacity: enabled ? 1 : Theme.dimmed

    background: Surface {
        border.color: button.outline
        border.width: button.outline.a > 0 ? Theme.hairline : 0
        color: button.fill
        control: button
        radius: button.radius
    }

    Keys.onReturnPressed: clicked()
}
