pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Ui

// The home screen's box of changed managers. A tap opens their whole list.
Pressable {
    id: box

    required property RecentManagerChangesManager changes

    fill: Theme.panel
    implicitHeight: rows.count > 0 ? implicitContentHeight + 2 * padding : 0
    objectName: "recentManagers"
    padding: Theme.gap
    radius: Theme.panelRadius
    text: qsTr("Manager Updates")

    contentItem: ColumnLayout {
        spacing: Theme.small

        RowLayout {
            Label {
                Layout.fillWidth: true
                size: Theme.sectionSize
                strong: true
                text: box.text
            }
            Icon {
                color: Theme.secondary
                name: "chevron_right"
            }
        }
        GridLayout {
            columnSpacing: Theme.large
            columns: Theme.columnsIn(box.availableWidth)
            rowSpacing: Theme.small

            Repeater {
                id: rows

                model: box.changes.managers

                RowLayout {
                    id: row

                    required property var modelData

                    Layout.preferredWidth: 1
                    objectName: "manager"
                    spacing: Theme.gap

                    ManagerFace {
                        radius: size / 2
                        size: Theme.chip
                        source: row.modelData.face
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.name
                    }
                    Label {
                        color: Theme.accent
                        strong: true
                        text: row.modelData.formation
                    }
                }
            }
        }
    }

    onClicked: changes.listWanted()
}
