pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

GridLayout {
    id: grid

    required property MainMenu menu

    // Rows of even length: six shortcuts make two rows of three rather than four and two.
    readonly property int widest: 4 * Theme.columnsIn(width)
    readonly property int rows: Math.ceil(menu.shortcuts.length / widest)

    columnSpacing: Theme.small
    columns: Math.max(1, Math.ceil(menu.shortcuts.length / rows))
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
