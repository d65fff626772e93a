pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: page

    required property UXManager navigation
    required property FocusedManagerScript manager
    readonly property var formation: manager.formation

    Connections {
        function onFocused() {
            view.scrollToTop();
        }

        target: page.manager
    }
    Rectangle {
        height: Theme.column * 0.6
        opacity: page.visible ? 1 : 0
        width: parent.width
        y: -view.contentY

        gradient: Gradient {
            GradientStop {
                color: Theme.cards[1]
                position: 0
            }
            GradientStop {
                color: Theme.background
                position: 1
            }
        }

        // One animation serves both directions, so a newer fade replaces the older.
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.fade
            }
        }
    }
    AppBar {
        id: bar

        title: page.manager.name
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            Accessible.checked: page.manager.favourite
            glyph: page.manager.favourite ? "star" : "star_border"
            objectName: "favourite"
            text: qsTr("Favourite")
            tint: page.manager.favourite ? Theme.star : Theme.text

            onClicked: page.manager.FavoritesManagerToggle(!page.manager.favourite)
        }
        IconButton {
            glyph: "shield"
            objectName: "team"
            text: qsTr("Team")
            visible: page.manager.teamOffered

            onClicked: page.manager.ShowTeamInfo()
        }
        IconButton {
            glyph: "more_vert"
            objectName: "menu"
            text: qsTr("More")

            onClicked: page.manager.ShowContextMenu()
        }
    }
    ScrollColumn {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height
        widest: Theme.pageWidth

        GridLayout {
            columnSpacing: Theme.gap
            columns: Math.min(2, Theme.columnsIn(view.columnWidth))
            rowSpacing: Theme.gap

            Half {
                ManagerProfile {
                    manager: page.manager
                }
                Panel {
                    objectName: "playstyles"
                    spacing: 0
                    title: qsTr("Team playstyles")

                    Repeater {
                        model: page.manager.playstyles

                        StatRow {
                            required property var modelData

                            name: modelData.name
                            value: modelData.value
                        }
                    }
                }
            }
            Panel {
                objectName: "formationPanel"

                SetChoice {
                    defensive: page.manager.defensive

                    onSwitched: defensive => page.manager.defensive = defensive
                }
                RowLayout {
                    Label {
                        objectName: "formation"
                        size: Theme.titleSize
                        strong: true
                        text: page.formation.name
                    }
                    Label {
                        Layout.fillWidth: true
                        color: Theme.accent
                        horizontalAlignment: Text.AlignRight
                        objectName: "tactic"
                        text: page.formation.tactic
                    }
                }
                PitchMap {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.round(Math.min(view.columnWidth * 0.8, view.height * 0.7, Theme.readingWidth))
                    icons: page.formation.icons
                    objectName: "map"
                }
            }
        }
    }
}
