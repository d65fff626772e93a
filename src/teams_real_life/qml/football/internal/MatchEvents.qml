pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// The events minute by minute, each on its club's side.
ScrollList {
    id: list

    required property var rows

    bottomMargin: Theme.margin
    model: rows
    objectName: "events"
    spacing: Theme.tiny

    onRowsChanged: positionViewAtBeginning()

    delegate: Item {
        id: event

        required property var modelData
        readonly property real side: (width - minute.width) / 2 - Theme.small

        height: Math.max(Theme.touch, texts.implicitHeight + Theme.small)
        objectName: "eventRow"
        width: ListView.view.width

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            color: Theme.panel
            radius: Theme.cardRadius
        }
        RowLayout {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: event.modelData.home ? Qt.RightToLeft : Qt.LeftToRight
            spacing: Theme.small
            width: event.side - Theme.margin
            x: event.modelData.home ? Theme.margin : event.width - Theme.margin - width

            EventIcon {
                kind: event.modelData.icon
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: event.modelData.home ? Text.AlignRight : Text.AlignLeft
                    objectName: "player"
                    strong: event.modelData.strong
                    text: event.modelData.name
                }
                Caption {
                    Layout.fillWidth: true
                    horizontalAlignment: event.modelData.home ? Text.AlignRight : Text.AlignLeft
                    objectName: "assist"
                    text: event.modelData.assist
                    visible: text !== ""
                }
            }
        }
        Label {
            id: minute

            anchors.centerIn: parent
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            objectName: "minute"
            strong: true
            text: event.modelData.minute
            width: Theme.tile
        }
    }

    Caption {
        anchors.centerIn: parent
        text: qsTr("No events yet")
        visible: list.count === 0
    }
}
