pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// The events minute by minute, each on its club's side.
ScrollList {
    id: list

    // A request runs: nothing is said to be missing yet.
    property bool loading: false
    required property RecordRows rows

    bottomMargin: Theme.margin
    model: rows
    objectName: "events"
    spacing: Theme.tiny

    Connections {
        function onRowsReplaced() {
            list.positionViewAtBeginning();
        }

        target: list.rows
    }

    delegate: Item {
        id: event

        required property string minute
        required property string name
        required property bool strong
        required property string assist
        required property string icon
        required property bool home
        readonly property real side: (width - minute.width) / 2 - Theme.small

        height: Math.max(Theme.touch, texts.implicitHeight + Theme.small)
        objectName: "eventRow"
        width: Math.min(ListView.view.width, Theme.readingWidth + 2 * Theme.margin)
        x: (ListView.view.width - width) / 2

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
            layoutDirection: event.home ? Qt.RightToLeft : Qt.LeftToRight
            spacing: Theme.small
            width: event.side - Theme.margin
            x: event.home ? Theme.margin : event.width - Theme.margin - width

            EventIcon {
                kind: event.icon
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                FittedName {
                    Layout.fillWidth: true
                    horizontalAlignment: event.home ? Text.AlignRight : Text.AlignLeft
                    objectName: "player"
                    strong: event.strong
                    name: event.name
                }
                FittedName {
                    Layout.fillWidth: true
                    color: Theme.secondary
                    fullSize: Theme.smallSize
                    horizontalAlignment: event.home ? Text.AlignRight : Text.AlignLeft
                    objectName: "assist"
                    name: event.assist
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
            text: event.minute
            width: Theme.chip + Theme.small
        }
    }

    Caption {
        anchors.centerIn: parent
        text: qsTr("No events yet")
        visible: list.count === 0 && !list.loading
    }
}
