import QtQuick
import Tarnix.Ui

Pressable {
    id: button

    property bool primary: true

    fill: primary ? Theme.accent : Theme.raised
    horizontalPadding: Theme.margin + Theme.tiny
    radius: height / 2

    contentItem: Label {
        color: button.primary ? Theme.ink : Theme.text
        horizontalAlignment: Text.AlignHCenter
        strong: true
        text: button.text
    }
}
