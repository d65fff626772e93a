pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// The shortlist, and the tab at the window's edge that opens it from any screen.
Item {
    id: root

    required property ShortListController shortList
    readonly property var rows: shortList.rows

    // Drawn within the margin beside the content, as the menu's edge tab is, so that it covers no figure at the right
    // of a screen; it takes taps on a full touch target's width.
    Pressable {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height / 5
        anchors.right: parent.right
        fill: Theme.accent
        leftInset: leftPadding
        leftPadding: Theme.touch - Theme.margin + 2 * Theme.stroke
        objectName: "shortListTab"
        radius: Theme.small
        rightInset: -radius
        rightPadding: 0
        text: qsTr("Shortlist")
        verticalPadding: Theme.small
        visible: root.rows.length > 0

        contentItem: Column {
            Icon {
                color: Theme.ink
                name: "bookmarks"
                size: Theme.gap
                width: parent.width
            }
            Label {
                color: Theme.ink
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                size: Theme.tinySize
                strong: true
                text: root.rows.length
                width: parent.width
            }
        }

        onClicked: root.shortList.panel.Show()
    }
    SidePanel {
        id: side

        readonly property bool inView: showing > 0

        fromRight: true
        open: root.shortList.panel.open

        onAsked: wanted => root.shortList.panel.SetOpen(wanted)

        ColumnLayout {
            anchors.fill: parent
            objectName: "shortList"
            spacing: 0

            AppBar {
                Layout.fillWidth: true
                leadingGlyph: "close"
                leadingName: qsTr("Close")
                title: qsTr("Shortlist")

                onLeadingClicked: root.shortList.panel.Hide()

                Caption {
                    objectName: "count"
                    rightPadding: Theme.small
                    size: Theme.bodySize
                    text: root.rows.length
                }
                IconButton {
                    enabled: root.rows.length > 0
                    glyph: "edit"
                    objectName: "deleteToggle"
                    text: qsTr("Edit")
                    tint: root.shortList.deleting ? Theme.accent : Theme.text

                    onClicked: root.shortList.ShowDeleteButtonToggle(!root.shortList.deleting)
                }
            }
            ScrollColumn {
                Layout.fillHeight: true
                Layout.fillWidth: true
                padding: Theme.small
                spacing: 0

                Message {
                    Layout.margins: Theme.large
                    glyph: "bookmarks"
                    text: qsTr("Press and hold a player to add them here.")
                    title: qsTr("No players yet")
                    visible: root.rows.length === 0
                }
                Repeater {
                    model: side.inView ? root.rows : []

                    ShortListRow {
                        required property int index
                        required property var modelData

                        deleting: root.shortList.deleting
                        entry: modelData

                        onClicked: root.shortList.SearchPlayerId(index)
                        onDeleted: root.shortList.DeletePlayerFromList(index)
                    }
                }
            }
            RowLayout {
                Layout.margins: Theme.gap
                enabled: root.rows.length > 0
                spacing: Theme.small

                Button {
                    Layout.fillWidth: true
                    objectName: "clear"
                    primary: false
                    text: qsTr("Clear")

                    onClicked: root.shortList.ClearPlayerList()
                }
                Button {
                    Layout.fillWidth: true
                    text: qsTr("Compare")

                    onClicked: root.shortList.ComparePlayersFromShortlist()
                }
            }
        }
    }
}
