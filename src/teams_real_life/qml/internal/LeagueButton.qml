import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A league: its emblem and name.
Pressable {
    id: button

    property url emblem
    property bool chosen: false

    Accessible.checked: chosen
    fill: chosen ? Theme.accentSoft : Theme.raised
    horizontalPadding: Theme.gap
    implicitHeight: Theme.touch
    objectName: "league"
    radius: height / 2

    contentItem: RowLayout {
        spacing: Theme.small

        Emblem {
            size: Theme.icon
            source: button.emblem
        }
        Label {
            color: button.chosen ? Theme.accent : Theme.text
            strong: button.chosen
            text: button.text
        }
    }
}
