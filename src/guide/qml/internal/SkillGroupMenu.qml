pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// A skill group's title over its skills, each of which opens its own view.
Item {
    id: group

    required property AdditionalMenuScript menu
    required property UXManager navigation

    Rectangle {
        anchors.centerIn: parent
        border.color: Theme.line
        color: Theme.panel
        height: Math.min(column.contentHeight + bar.height, group.height - 2 * Theme.margin)
        objectName: "skillGroup"
        radius: Theme.panelRadius
        width: Math.min(group.width - 2 * Theme.margin, Theme.readingWidth)

        MouseArea {
            anchors.fill: parent
        }
        AppBar {
            id: bar

            objectName: "skillGroupTitle"
            title: group.menu.title
            visible: group.menu.titleShown
            width: parent.width

            onLeadingClicked: group.navigation.BackButton()
        }
        ScrollColumn {
            id: column

            anchors.fill: parent
            anchors.topMargin: bar.height
            spacing: Theme.stroke
            widest: parent.width

            Repeater {
                model: group.menu.copies

                EntryRow {
                    required property ControlButtonScript modelData

                    entry: modelData
                    fill: Theme.raised
                }
            }
        }
    }
}
