pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// Each statistic with both clubs' values and the home club's share of the bar, under a key to the bar's colours.
Item {
    id: root

    // A request runs: nothing is said to be missing yet.
    property bool loading: false
    required property RecordRows rows
    required property string homeName
    required property string awayName

    objectName: "statistics"

    RowLayout {
        id: legend

        objectName: "legend"
        spacing: Theme.gap
        visible: list.count > 0
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        x: (parent.width - width) / 2

        Key {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            colour: Theme.accent
            name: root.homeName
            objectName: "homeKey"
        }
        Key {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            colour: Theme.secondSide
            layoutDirection: Qt.RightToLeft
            name: root.awayName
            objectName: "awayKey"
        }
    }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: legend.visible ? legend.height + Theme.gap : 0
        bottomMargin: Theme.margin
        model: root.rows
        spacing: Theme.small

        Connections {
            function onRowsReplaced() {
                list.positionViewAtBeginning();
            }

            target: root.rows
        }

        delegate: ColumnLayout {
            id: stat

            required property string name
            required property string home
            required property string away
            required property real share

            objectName: "statRow"
            spacing: Theme.tiny
            width: Math.min(ListView.view.width - 2 * Theme.margin, Theme.readingWidth)
            x: (ListView.view.width - width) / 2

            RowLayout {
                spacing: Theme.small

                Label {
                    objectName: "home"
                    size: Theme.sectionSize
                    strong: true
                    text: stat.home
                }
                Label {
                    Layout.fillWidth: true
                    color: Theme.secondary
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 2
                    objectName: "name"
                    text: stat.name
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "away"
                    size: Theme.sectionSize
                    strong: true
                    text: stat.away
                }
            }
            Rectangle {
                Layout.fillWidth: true
                color: Theme.secondSide
                implicitHeight: Theme.bar
                objectName: "share"
                radius: height / 2

                Rectangle {
                    color: Theme.accent
                    height: parent.height
                    radius: height / 2
                    width: parent.width * stat.share
                }
            }
        }
    }
    Caption {
        anchors.centerIn: parent
        objectName: "noStatistics"
        text: qsTr("No statistics for this match")
        visible: list.count === 0 && !root.loading
    }

    // A club's colour in the bars, beside its name.
    component Key: RowLayout {
        property color colour
        property string name

        spacing: Theme.small

        Rectangle {
            color: parent.colour
            implicitHeight: Theme.bar * 2
            implicitWidth: Theme.large
            radius: Theme.bar
        }
        FittedName {
            Layout.fillWidth: true
            color: Theme.secondary
            fullSize: Theme.smallSize
            objectName: "name"
            horizontalAlignment: parent.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
            name: parent.name
        }
    }
}
