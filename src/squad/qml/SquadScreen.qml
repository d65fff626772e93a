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
    // A tablet on its side: the column beside the pitch has room for the totals and a bench in two rows.
    readonly property bool tallColumn: landscape && height >= 700
    // On a screen on its side: as wide as half again its height, yet leaving the column beside it the room of its rows;
    // on a tablet that column is as wide as a phone's, and the pitch takes the rest.
    readonly property real pitchWidth: Math.min((height - bar.height - 2 * Theme.margin) * 1.5, tallColumn ? width - 3 * Theme.margin - 1.1 * Theme.column : width * 0.56, width - 3 * Theme.margin - 4.2 * Theme.tile)

    AppBar {
        id: bar

        title: page.squad.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        // With the screen's actions rather than on the pitch, where a crowded formation leaves no corner free.
        IconButton {
            Accessible.checked: page.tactics.tacticsMode
            glyph: "view_in_ar"
            objectName: "tacticsButton"
            text: page.tactics.tacticsMode ? qsTr("Back to the squad pitch") : qsTr("Tactics view")
            tint: page.tactics.tacticsMode ? Theme.accent : Theme.text

            onClicked: page.tactics.tacticsMode ? page.tactics.DisableTacticsMode() : page.tactics.EnableTacticsMode()
        }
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
    // A phone too short for the pitch that its formation needs scrolls; a drag of a token is never taken for a scroll.
    Flickable {
        id: content

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: grid.height + Theme.margin
        contentWidth: width
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        objectName: "squadContent"

        // The tactics view, shorter, or a formation less crowded, leaves no part of the screen scrolled past its end.
        onContentHeightChanged: returnToBounds()

        GridLayout {
            id: grid

            columnSpacing: Theme.margin
            columns: page.landscape ? 2 : 1
            // It grows past the screen when its rows need more: upright the pitch's, on its side the column's beside the
            // pitch, which itself takes what the screen has.
            height: Math.max(content.height - Theme.margin, implicitHeight)
            rowSpacing: Theme.small
            width: content.width - 2 * Theme.margin
            x: Theme.margin

            Item {
                id: pitchArea

                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.maximumHeight: page.landscape ? content.height - Theme.margin : Infinity
                // Upright, the height at which the formation's tokens stand apart, within the screen; the tactics view
                // takes what is left.
                Layout.minimumHeight: page.tactics.tacticsMode ? 0 : pitch.leastHeight
                Layout.preferredHeight: Layout.minimumHeight
                // On a screen on its side the pitch lies on its side too, and leaves a column for the rest.
                Layout.maximumWidth: page.landscape ? page.pitchWidth : page.width
                Layout.preferredWidth: page.landscape ? page.pitchWidth : -1
                Layout.fillWidth: !page.landscape

                SquadPitch {
                    id: pitch

                    anchors.fill: parent
                    objectName: "pitch"
                    // Upright, the screen less the hint under the pitch, which keeps its room.
                    room: content.height - grid.rowSpacing - hintRow.height
                    squad: page.squad
                    visible: !page.tactics.tacticsMode
                }
                TacticsView {
                    anchors.fill: parent
                    opposition: page.opposition
                    tactics: page.tactics
                    visible: page.tactics.tacticsMode && page.squad.pitchModel
                }
            }
            // Beside the pitch on a screen on its side, below it otherwise; the order of the rows changes with it.
            GridLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: page.landscape
                Layout.fillWidth: true
                // The rest of the width, whatever its rows would like.
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                columns: 1
                rowSpacing: Theme.small

                TacticsControls {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: Theme.column
                    Layout.fillWidth: true
                    Layout.row: page.landscape ? 2 : 0
                    tactics: page.tactics
                    visible: page.tactics.tacticsMode && page.squad.pitchModel
                }
                // One line on what a tap does now: place the waiting player, finish a swap, or, until the first swap, how
                // to make one.
                RowLayout {
                    id: hintRow

                    Layout.fillWidth: true
                    Layout.row: page.landscape ? 2 : 0
                    objectName: page.squad.placementMode ? "placementHint" : page.squad.swapHint ? "swapHint" : "hintRoom"
                    // It keeps its room when it has nothing to say, so that the pitch above keeps its size.
                    opacity: page.squad.placementMode || page.squad.swapHint ? 1 : 0
                    spacing: Theme.small
                    visible: !page.tactics.tacticsMode

                    Icon {
                        color: page.squad.placementMode ? Theme.accent : Theme.secondary
                        name: page.squad.placementMode ? "touch_app" : "swap_horiz"
                    }
                    Label {
                        Layout.fillWidth: true
                        color: page.squad.placementMode ? Theme.text : Theme.secondary
                        elide: Text.ElideRight
                        objectName: "hint"
                        size: Theme.smallSize
                        text: page.squad.heldSlot >= 0 ? qsTr("Tap a slot to swap") : page.squad.placementMode ? qsTr("Tap a slot to place the player") : qsTr("Tap a player, then another, to swap them")
                    }
                }
                SquadFigures {
                    Layout.fillWidth: true
                    Layout.row: page.landscape ? 0 : 1
                    objectName: "figures"
                    squad: page.squad
                    // Beside the tactics view, the room goes to the pitch, the opponent and the tactics, unless a tablet
                    // on its side has room for all.
                    totals: !page.tactics.tacticsMode || page.tallColumn
                }
                OppositionButton {
                    Layout.fillWidth: true
                    Layout.row: page.landscape ? 1 : 2
                    fill: Theme.raised
                    opposition: page.opposition
                    radius: Theme.cardRadius
                    visible: page.tactics.tacticsMode
                }
                Bench {
                    Layout.fillWidth: true
                    Layout.row: 3
                    // Upright the seven fill the width. In the tall column of a tablet on its side they are as large as the
                    // starters may grow, in as many rows as that takes: the starters' own size follows their names, whose
                    // room the bench's rows would change again.
                    largestWidth: !page.landscape ? Theme.smallCard : page.tallColumn ? pitch.widest : Theme.tile
                    objectName: "bench"
                    most: page.tallColumn ? Math.max(1, Math.floor((width + spacing) / (pitch.widest + spacing))) : 7
                    squad: page.squad
                    // Upright the tactics view takes its room as well, since its figures leave the bench out.
                    visible: page.landscape ? page.squad.landscapeBench : !page.tactics.tacticsMode
                }
                Item {
                    Layout.fillHeight: page.landscape
                    Layout.row: 4
                    visible: page.landscape
                }
            }
        }
    }
    SquadList {
        saver: page.saver
    }
    AutoBuildWindow {
        builder: page.autoBuilder
    }
}
