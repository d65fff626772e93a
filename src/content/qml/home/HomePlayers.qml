pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

// The home screen's cards and groups, side by side where there is room.
Item {
    id: root

    required property HomeStrips strips
    required property TOTWManager groups
    required property GridCategories categories
    readonly property var tiles: groups.moreFeatured
    readonly property bool filled: strips.newPlayers.count + strips.inForm.count + tiles.length + groups.upcoming.length > 0
        || categories.dataPack !== ""
    readonly property bool wide: Theme.columnsIn(width) > 1
    readonly property real columnWidth: wide ? (width - Theme.large) / 2 : width

    // A section without height is hidden, and hidden parts measure nothing: so the content itself must ask for room.
    implicitHeight: filled ? Math.max(Theme.touch, first.implicitHeight, second.y + second.implicitHeight) : 0

    ColumnLayout {
        id: first

        clip: root.wide
        spacing: Theme.small
        width: root.columnWidth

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
    // No layout: the eleven's height follows its width, which would send one round in circles.
    Column {
        id: second

        spacing: Theme.margin
        width: root.columnWidth
        x: root.width - width
        y: root.wide ? 0 : first.implicitHeight

        Column {
            objectName: "eleven"
            visible: root.strips.eleven.count > 0

            HomeSection {
                title: qsTr("In-form XI")
                width: second.width
            }
            InFormEleven {
                strips: root.strips
                width: second.width
            }
        }
        Panel {
            objectName: "dataPack"
            padding: Theme.tiny
            spacing: 0
            visible: root.categories.dataPack !== ""
            width: second.width

            LinkRow {
                glyph: "published_with_changes"
                objectName: "dataPackChanges"
                text: root.categories.dataPack

                onClicked: root.categories.ShowOSADataPackChangesPlayers()
            }
        }
        Panel {
            objectName: "upcoming"
            padding: Theme.tiny
            spacing: 0
            title: qsTr("Upcoming")
            visible: root.groups.upcoming.length > 0
            width: second.width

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
