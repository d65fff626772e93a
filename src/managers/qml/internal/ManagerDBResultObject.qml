import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Ui

// One manager of a result list.
Rectangle {
    id: row

    required property var manager

    signal shortPress
    signal longPress

    Accessible.name: manager.name
    Accessible.role: Accessible.Button
    color: Theme.panel
    implicitHeight: Theme.tile + Theme.small
    objectName: "managerRow"
    radius: Theme.cardRadius

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.small
        spacing: Theme.gap

        ManagerFace {
            size: row.height - 2 * Theme.small
            source: row.manager.face
        }
        ColumnLayout {
            spacing: Theme.stroke

            RowLayout {
                spacing: Theme.tiny

                Label {
                    Layout.fillWidth: true
                    objectName: "name"
                    strong: true
                    text: row.manager.name
                }
                Icon {
                    color: Theme.star
                    name: "star"
                    objectName: "favouriteStar"
                    size: Theme.smallIcon
                    visible: row.manager.favourite
                }
            }
            Caption {
                Layout.fillWidth: true
                text: row.manager.team
            }
            RowLayout {
                spacing: Theme.small

                Label {
                    color: Theme.accent
                    objectName: "formation"
                    strong: true
                    text: row.manager.formation.name
                }
                Caption {
                    Layout.fillWidth: true
                    color: Theme.text
                    // A long playstyle ("ショートカウンター") beside the formation on a narrow phone takes smaller type
                    // before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.tinySize
                    objectName: "tactic"
                    text: row.manager.formation.tactic
                }
            }
        }
        PitchMap {
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.tile
            icons: row.manager.formation.icons
            labelled: false
        }
    }
    LongPressArea {
        radius: row.radius

        onLongPress: row.longPress()
        onShortPress: row.shortPress()
    }
}
