pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A bar cut into shares of 100, with a legend that names each.
ColumnLayout {
    id: bar

    property var percentages: []
    property var texts: []
    property var names: []
    property var colors: []

    spacing: Theme.small

    Item {
        id: track

        Layout.fillWidth: true
        implicitHeight: Theme.gap

        Row {
            Repeater {
                model: bar.percentages.length

                Rectangle {
                    required property int index

                    border.color: Theme.panel
                    color: bar.colors[index]
                    height: track.height
                    radius: Theme.tiny
                    width: track.width / 100 * (bar.percentages[index] ?? 0)
                }
            }
        }
    }
    RowLayout {
        Repeater {
            model: bar.percentages.length

            Label {
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                color: bar.colors[index]
                horizontalAlignment: Text.AlignHCenter
                size: Theme.smallSize
                text: bar.names[index] + " " + bar.texts[index]
            }
        }
    }
}
