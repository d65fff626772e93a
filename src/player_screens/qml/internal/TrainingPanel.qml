import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// Level, points and groups of one card. Its user adds further options to the last row.
Panel {
    id: panel

    required property PlayerPotentials card
    required property CardNames names
    property color tint: Theme.accent
    property bool withMaxLevelButton: true
    property alias options: row.data

    spacing: Theme.tiny

    component ExperienceLine: Caption {
        textFormat: Text.RichText
    }

    RowLayout {
        spacing: Theme.small

        Label {
            Layout.preferredWidth: Theme.touch + Theme.tiny
            objectName: "level"
            strong: true
            text: "lvl " + panel.card.figures.level
        }
        Slider {
            Accessible.name: qsTr("Level")
            Layout.fillWidth: true
            from: 1
            handleColor: Theme.bands[PlayerDisplay.PlayerBallColor(panel.card.figures.overall)]
            objectName: "levelSlider"
            shown: panel.card.figures.level
            tint: panel.tint
            to: panel.card.figures.highestLevel

            onAsked: value => panel.card.SetLevel(Math.round(value))
            onPressedChanged: {
                if (!pressed)
                    garbage.settled();
            }

            GarbageAtRest {
                id: garbage
            }
        }
        MaxLevelButton {
            Layout.preferredWidth: Theme.tile + Theme.touch
            card: panel.card
            visible: panel.withMaxLevelButton
        }
    }
    RowLayout {
        Layout.bottomMargin: Theme.tiny
        spacing: Theme.gap

        ExperienceLine {
            text: panel.card.figures.experienceGathered
        }
        ExperienceLine {
            Layout.fillWidth: true
            text: panel.card.figures.experienceNeeded
        }
        Label {
            Accessible.name: qsTr("Progression points")
            color: panel.tint
            objectName: "points"
            strong: true
            text: panel.card.figures.points
        }
    }
    TrainingGroups {
        card: panel.card
        names: panel.names
        tint: panel.tint
    }
    Flow {
        id: row

        Layout.fillWidth: true
        Layout.topMargin: Theme.tiny
        spacing: Theme.tiny

        DropDown {
            Accessible.name: qsTr("Train for")
            current: panel.card.figures.position
            objectName: "trainFor"
            options: panel.names.positions
            width: Theme.tile + Theme.margin

            onChosen: index => panel.card.ChangeRegisteredPosition(index)
        }
        Chip {
            glyph: "rocket_launch"
            objectName: "boost"
            selected: panel.card.figures.boosted
            text: qsTr("Boost")
            visible: panel.card.profile.hasBoost

            onClicked: panel.card.ToggleSpecialBoost(!selected)
        }
    }
}
