import QtQuick
import QtQuick.Layouts
import Tarnix.Squad
import Tarnix.Ui

// The squad's tactics view: the starters as figures on a pitch that one finger tilts and turns, stepping into their
// attacking, defending or neutral spots; the opponent's figures stand in the other half.
Item {
    id: view

    required property TacticsManager tactics
    required property OppositionManager opposition
    readonly property bool canDraw: GraphicsInfo.api !== GraphicsInfo.Software
    property int shape: 0
    // On its side the controls stand beside the pitch, not over it.
    readonly property bool landscape: width > height

    Loader {
        id: scene

        // Loaded by address, so that Qt Quick 3D loads with the first tactics view and not with the squad screen.
        active: view.canDraw && view.tactics.tacticsMode
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: view.landscape ? controls.left : parent.right
        anchors.top: parent.top
        objectName: "tacticsView"

        onActiveChanged: {
            if (active) {
                setSource(Qt.resolvedUrl("TacticsScene.qml"), {
                    "tactics": view.tactics,
                    "opposition": view.opposition
                });
            }
        }
        Component.onCompleted: activeChanged()
    }
    Message {
        anchors.centerIn: parent
        glyph: "view_in_ar"
        objectName: "tacticsUnavailable"
        text: qsTr("This device cannot draw the tactics view's 3D figures.")
        title: qsTr("No tactics view here")
        visible: !view.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
    }
    ColumnLayout {
        id: controls

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.right: parent.right
        anchors.rightMargin: view.landscape ? Theme.margin : (parent.width - width) / 2
        spacing: Theme.small
        visible: view.canDraw
        width: Math.min((view.landscape ? parent.width / 2 : parent.width) - 2 * Theme.margin, Theme.column)

        Label {
            Layout.fillWidth: true
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallSize
            text: qsTr("Team mentality, defensive to attacking")
        }
        Segmented {
            Layout.fillWidth: true
            current: view.tactics.teamMentality
            objectName: "mentality"
            options: ["1", "2", "3", "4", "5"]
            tint: Theme.secondSide

            onChosen: index => view.tactics.teamMentalityToggleChange(index)
        }
        Segmented {
            Layout.fillWidth: true
            current: view.shape
            objectName: "tacticsShape"
            options: [qsTr("Neutral"), qsTr("Defend"), qsTr("Attack")]

            onChosen: index => {
                view.shape = index;
                if (index === 0) {
                    view.tactics.ReturnPlayersToNeutralPositions();
                } else if (index === 1) {
                    view.tactics.ShowDefendingTactics();
                } else {
                    view.tactics.ShowAttackTactics();
                }
            }
        }
    }
}
