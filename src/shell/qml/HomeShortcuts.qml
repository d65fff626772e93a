pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

GridLayout {
    id: grid

    required property MainMenu menu

    columnSpacing: Theme.small
    columns: 4 * Theme.columnsIn(width)
    rowSpacing: Theme.small

    Repeater {
        model: grid.menu.shortcuts

        Pressable {
            id: tile

            required property CatergoryButtonScript modelData

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            fill: Theme.panel
            implicitHeight: Theme.tile
            objectName: modelData.objectName + "Shortcut"
            padding: Theme.tiny
            text: modelData.label
            verticalPadding: Theme.gap

            contentItem: ColumnLayout {
                spacing: Theme.tiny

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    color: Theme.accent
                    name: tile.modelData.icon
                }
                Label {
                    Layout.fillWidth: true
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    minimumPixelSize: Theme.tinySize
                    size: Theme.smallSize
                    text: tile.text
                }
            }

            onClicked: modelData.Click()
        }
    }
}
