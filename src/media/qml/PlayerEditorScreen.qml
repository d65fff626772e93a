import QtQuick
import QtQuick.Layouts
import Tarnix.Media as Media
import Tarnix.Search
import Tarnix.Shell
import Tarnix.Ui

// The player editor: the player's plain numbers, and his figures in four menus that fold out.
Item {
    id: page

    required property UXManager navigation
    required property Media.PlayerCreatorManager editor

    AppBar {
        id: bar

        title: qsTr("Player editor")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ScrollColumn {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "editorView"

        Panel {
            Label {
                Layout.fillWidth: true
                elide: Text.ElideRight
                objectName: "editorName"
                size: Theme.titleSize
                strong: true
                text: page.editor.nameText
            }
            GridLayout {
                columnSpacing: Theme.gap
                columns: 2

                Caption {
                    text: qsTr("Position")
                }
                Label {
                    objectName: "editorPosition"
                    text: page.editor.positionText
                }
                Caption {
                    text: qsTr("Overall")
                }
                Label {
                    objectName: "editorOverall"
                    text: page.editor.overallText
                }
                Caption {
                    text: qsTr("Condition")
                }
                Label {
                    objectName: "editorCondition"
                    text: page.editor.conditionText
                }
                Caption {
                    text: qsTr("Playing style")
                }
                Label {
                    objectName: "editorStyle"
                    text: page.editor.playingStyleText
                }
            }
            Label {
                objectName: "editorInfo"
                text: page.editor.infoText
                textFormat: Text.PlainText
            }
        }
        FilterMenu {
            glyph: "bar_chart"
            objectName: "abilitiesMenu"
            reach: 100
            text: qsTr("Abilities")
            view: view

            Repeater {
                model: page.editor.abilities

                FigureRow {}
            }
        }
        FilterMenu {
            count: page.editor.skills.length
            glyph: "bolt"
            objectName: "skillsMenu"
            reach: 100
            text: qsTr("Skills")
            view: view

            Tags {
                Layout.fillWidth: true
                texts: page.editor.skills
            }
        }
        FilterMenu {
            count: page.editor.otherPositionCount
            glyph: "grid_view"
            objectName: "positionsMenu"
            reach: 100
            text: qsTr("Other positions")
            view: view

            PositionMap {
                Layout.fillWidth: true
                names: page.editor.positionNames
                proficiencies: page.editor.proficiencies
            }
        }
        FilterMenu {
            glyph: "straighten"
            objectName: "attributesMenu"
            reach: 100
            text: qsTr("Attributes")
            view: view

            Repeater {
                model: page.editor.attributes

                FigureRow {}
            }
        }
    }

    component FigureRow: RowLayout {
        id: figureRow

        required property var modelData

        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: figureRow.modelData.label
        }
        Label {
            strong: true
            text: figureRow.modelData.value
        }
    }
}
