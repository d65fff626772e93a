pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// Each statistic with both clubs' values and the home club's share of the bar.
ScrollList {
    id: list

    required property var rows

    bottomMargin: Theme.margin
    model: rows
    objectName: "statistics"
    spacing: Theme.small

    onRowsChanged: positionViewAtBeginning()

    delegate: ColumnLayout {
        id: stat

        required property var modelData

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
                text: stat.modelData.home
            }
            Label {
                Layout.fillWidth: true
                color: Theme.secondary
                horizontalAlignment: Text.AlignHCenter
                objectName: "name"
                text: stat.modelData.name
            }
            Label {
                objectName: "away"
                size: Theme.sectionSize
                strong: true
                text: stat.modelData.away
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
                width: parent.width * stat.modelData.share
            }
        }
    }

    Caption {
        anchors.centerIn: parent
        text: qsTr("No statistics for this match")
        visible: list.count === 0
    }
}
