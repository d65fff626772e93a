pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Squad
import Tarnix.Ui

// The saved squads: each can be loaded, renamed and deleted; a new empty one can be added.
Dialog {
    id: list

    required property SquadSaverLoader saver

    objectName: "squadList"
    open: saver.listOpen

    onDismissed: saver.CloseSquadListPanelScreen()

    RowLayout {
        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            size: Theme.titleSize
            strong: true
            text: qsTr("Saved squads")
        }
        IconButton {
            glyph: "add"
            objectName: "newSquad"
            text: qsTr("New squad")
            visible: !list.saver.failed

            onClicked: list.saver.AddNewSQLSquad()
        }
    }
    Message {
        glyph: list.saver.failed ? "error_outline" : "folder_open"
        objectName: list.saver.failed ? "failed" : "empty"
        text: list.saver.failed ? qsTr("The saved squads cannot be read.") : qsTr("Save the squad to find it here.")
        title: list.saver.failed ? qsTr("Not available") : qsTr("No saved squads")
        visible: list.saver.failed || list.saver.squads.length === 0
    }
    Repeater {
        model: list.saver.squads

        Rectangle {
            id: row

            required property var modelData
            required property int index

            Layout.fillWidth: true
            color: Theme.raised
            implicitHeight: content.implicitHeight + 2 * Theme.small
            objectName: "squadRow"
            radius: Theme.cardRadius

            ColumnLayout {
                id: content

                anchors.left: parent.left
                anchors.margins: Theme.small
                anchors.right: parent.right
                spacing: Theme.tiny
                y: Theme.small

                TextField {
                    Layout.fillWidth: true
                    objectName: "name"
                    placeholderText: qsTr("Squad name")
                    text: row.modelData.name

                    onEditingFinished: list.saver.SetSQLSquadName(text, row.modelData.id)
                }
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.tiny
                    color: Theme.secondary
                    objectName: "details"
                    size: Theme.smallSize
                    text: [row.modelData.tactic, row.modelData.cost].filter(part => part !== "").join(" · ")
                    visible: text !== ""
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.small

                    Stars {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.tiny
                        count: row.modelData.stars
                    }
                    IconButton {
                        glyph: "delete_outline"
                        objectName: "delete"
                        text: qsTr("Delete")

                        onClicked: list.saver.RemoveSquad(row.modelData.id)
                    }
                    IconButton {
                        glyph: "file_open"
                        objectName: "load"
                        text: qsTr("Load")
                        tint: Theme.accent

                        onClicked: list.saver.LoadSQLSquad(row.modelData.id, row.modelData.name)
                    }
                }
            }
        }
    }
}
