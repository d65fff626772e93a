pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

SidePanel {
    id: side

    required property MainMenu menu

    open: menu.panel.open
    swipeZone: 4 * Math.floor(width / 100)

    onAsked: wanted => menu.panel.SetOpen(wanted)

    ScrollColumn {
        anchors.fill: parent
        objectName: "sideMenu"
        padding: Theme.small
        spacing: 0

        RowLayout {
            Layout.margins: Theme.gap
            spacing: Theme.gap

            Icon {
                color: Theme.accent
                name: "sports_soccer"
                size: Theme.displaySize
            }
            Label {
                size: Theme.titleSize
                strong: true
                text: "Tarnix"
            }
        }
        Repeater {
            model: side.menu.switches.views

            ViewLoader {
                required property var modelData

                Layout.fillWidth: true
                view: modelData
            }
        }
        Repeater {
            model: side.menu.groups

            ColumnLayout {
                id: group

                required property var modelData
                readonly property bool unfolded: !modelData.folds || side.menu.unfolded === modelData.code

                spacing: 0

                Overline {
                    Layout.bottomMargin: Theme.tiny
                    Layout.margins: Theme.gap
                    color: Theme.secondary
                    text: group.modelData.title
                    visible: !group.modelData.folds
                }
                ListRow {
                    glyph: "folder_special"
                    objectName: "fold"
                    text: group.modelData.title
                    visible: group.modelData.folds

                    onClicked: side.menu.ToggleFold(group.modelData.code)

                    Icon {
                        color: Theme.secondary
                        name: group.unfolded ? "expand_less" : "expand_more"
                    }
                }
                Repeater {
                    model: group.unfolded ? group.modelData.buttons : []

                    ListRow {
                        id: entry

                        required property CatergoryButtonScript modelData

                        glyph: modelData.icon
                        objectName: modelData.objectName
                        selected: modelData.selected
                        text: modelData.label

                        onClicked: modelData.Click()

                        SelectionPulse {
                            parent: entry.background
                            visible: entry.selected
                        }
                    }
                }
            }
        }
    }
}
