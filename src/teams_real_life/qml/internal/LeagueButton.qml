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
        // As wide as in bold, so that choosing a league moves no button.
        Label {
            Layout.preferredWidth: bold.advanceWidth
            color: button.chosen ? Theme.accent : Theme.text
            strong: button.chosen
            text: button.text

            TextMetrics {
                id: bold

                font.family: Theme.family
                font.pixelSize: Theme.bodySize
                font.weight: Font.Bold
                text: button.text
            }
        }
    }
}
