import QtQuick
import QtQuick.Layouts
import Tarnix.GamePlan
import Tarnix.Shell
import Tarnix.Squad
import Tarnix.Ui

// The squad builder: the pitch by the manager's formation, the bench, and the squad's figures.
Item {
    id: page

    required property UXManager navigation
    required property SquadBuilder squad
    required property SquadSaverLoader saver
    required property AutoSquadBuilder autoBuilder
    required property TacticsManager tactics
    required property OppositionManager opposition
    readonly property bool landscape: width > height

    AppBar {
        id: bar

        title: page.squad.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            glyph: "auto_fix_high"
            objectName: "autoBuildButton"
            text: qsTr("Build automatically")

            onClicked: page.autoBuilder.OpenCloseSquadBuilderSettings()
        }
        IconButton {
            glyph: "folder_open"
            objectName: "squadsButton"
            text: qsTr("Saved squads")

            onClicked: page.saver.ShowSquadListPanelScreen()
        }
        IconButton {
            glyph: "save"
            objectName: "saveButton"
            text: qsTr("Save")

            onClicked: page.saver.SaveSquad()
        }
        IconButton {
            glyph: "more_vert"
            objectName: "squadMenu"
            text: qsTr("More")

            onClicked: page.squad.ShowContextMenu()
        }
    }
    GridLayout {
        id: grid

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.topMargin: 0
        columnSpacing: Theme.margin
        columns: page.landscape ? 2 : 1
        rowSpacing: Theme.small

        Item {
            id: pitchArea

            Layout.fillHeight: true
            Layout.maximumWidth: page.landscape ? height * 0.85 : page.width
            Layout.preferredWidth: page.landscape ? height * 0.85 : -1
            Layout.fillWidth: !page.landscape
            Layout.rowSpan: page.landscape ? 5 : 1

            SquadPitch {
                anchors.fill: parent
                objectName: "pitch"
                squad: page.squad
                visible: !page.tactics.tacticsMode
            }
            TacticsView {
                anchors.fill: parent
                opposition: page.opposition
                tactics: page.tactics
                visible: page.tactics.tacticsMode && page.squad.pitchModel
            }
            // In the own corner, where no token stands.
            IconButton {
                Accessible.checked: page.tactics.tacticsMode
                anchors.bottom: parent.bottom
                anchors.margins: Theme.small
                anchors.right: parent.right
                fill: Theme.shade
                glyph: "view_in_ar"
                objectName: "tacticsButton"
                text: page.tactics.tacticsMode ? qsTr("Back to the squad pitch") : qsTr("Tactics view")
                tint: page.tactics.tacticsMode ? Theme.accent : Theme.text

                onClicked: page.tactics.tacticsMode ? page.tactics.DisableTacticsMode() : page.tactics.EnableTacticsMode()
            }
        }
        TacticsControls {
            Layout.alignment: Qt.AlignHCenter
            Layout.column: page.landscape ? 1 : 0
            Layout.maximumWidth: Theme.column
            Layout.fillWidth: true
            Layout.row: page.landscape ? 2 : 1
            tactics: page.tactics
            visible: page.tactics.tacticsMode && page.squad.pitchModel
        }
        SquadFigures {
            Layout.fillWidth: true
            Layout.row: page.landscape ? 0 : 2
            Layout.column: page.landscape ? 1 : 0
            objectName: "figures"
            squad: page.squad
            // Beside the tactics view, the room goes to the pitch, the opponent and the tactics.
            totals: !page.tactics.tacticsMode
        }
        OppositionButton {
            Layout.fillWidth: true
            Layout.row: page.landscape ? 1 : 3
            Layout.column: page.landscape ? 1 : 0
            fill: Theme.raised
            opposition: page.opposition
            radius: Theme.cardRadius
            visible: page.tactics.tacticsMode
        }
        Bench {
            Layout.fillWidth: true
            Layout.row: page.landscape ? 3 : 4
            Layout.column: page.landscape ? 1 : 0
            objectName: "bench"
            squad: page.squad
            visible: !page.landscape || page.squad.landscapeBench
        }
        Item {
            Layout.fillHeight: page.landscape
            Layout.column: page.landscape ? 1 : 0
            Layout.row: page.landscape ? 4 : 5
            visible: page.landscape
        }
    }
    Rectangle {
        border.color: Theme.accent
        color: Theme.raised
        height: Theme.touch
        objectName: "placementHint"
        radius: height / 2
        visible: page.squad.placementMode
        width: Math.min(pitchArea.width - 2 * Theme.margin, hint.implicitWidth + 2 * Theme.margin)
        x: grid.x + pitchArea.x + (pitchArea.width - width) / 2
        y: grid.y + pitchArea.y + Theme.small

        Label {
            id: hint

            anchors.centerIn: parent
            text: page.squad.heldSlot >= 0 ? qsTr("Tap a slot to swap") : qsTr("Tap a slot to place the player")
            width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
        }
    }
    SquadList {
        saver: page.saver
    }
    AutoBuildWindow {
        builder: page.autoBuilder
    }
}
