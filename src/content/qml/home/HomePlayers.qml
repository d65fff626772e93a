pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

// The home screen's cards and groups, side by side where there is room.
GridLayout {
    id: root

    required property HomeStrips strips
    required property TOTWManager groups
    required property GridCategories categories
    readonly property var tiles: Array.from(groups.featured).slice(1)

    columnSpacing: Theme.large
    columns: Math.min(2, Theme.columnsIn(width))
    rowSpacing: Theme.small

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        clip: root.columns > 1
        spacing: Theme.small

        CardStrip {
            cards: root.strips.newPlayers
            objectName: "newPlayersStrip"
            title: qsTr("New Players")

            onOpened: root.categories.ShowOSANewPlayers()
        }
        CardStrip {
            cards: root.strips.inForm
            objectName: "inFormStrip"
            title: qsTr("In Form")

            onOpened: root.categories.ShowOSAInformPlayers()
        }
        HomeSection {
            title: qsTr("More featured")
            visible: root.tiles.length > 0

            ListView {
                Layout.fillWidth: true
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: 0
                implicitHeight: Theme.smallCard + Theme.displaySize
                model: root.tiles
                orientation: ListView.Horizontal
                spacing: Theme.small

                delegate: GroupTile {
                    width: Theme.column / 2
                }
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        spacing: Theme.margin

        HomeSection {
            objectName: "eleven"
            title: qsTr("In-form XI")
            visible: root.strips.eleven.count > 0

            InFormEleven {
                strips: root.strips
            }
        }
        Panel {
            objectName: "upcoming"
            padding: Theme.tiny
            spacing: 0
            title: qsTr("Upcoming")
            visible: root.groups.upcoming.length > 0

            Repeater {
                model: root.groups.upcoming

                LinkRow {
                    required property var modelData

                    glyph: "schedule"
                    text: modelData.name

                    onClicked: modelData.button.Click()
                }
            }
        }
    }
}
