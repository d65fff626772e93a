import QtQuick
import QtQuick.Layouts
import Tarnix.GamePlan
import Tarnix.Ui

// The tactics view's commands: the team mentality, and the shape the starters step into.
ColumnLayout {
    id: controls

    required property TacticsManager tactics

    spacing: Theme.small

    Label {
        Layout.fillWidth: true
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
        size: Theme.smallSize
        text: qsTr("Team mentality, defensive to attacking")
    }
    Segmented {
        Layout.fillWidth: true
        current: controls.tactics.teamMentality
        objectName: "mentality"
        options: ["1", "2", "3", "4", "5"]

        onChosen: index => controls.tactics.teamMentalityToggleChange(index)
    }
    Segmented {
        Layout.fillWidth: true
        current: controls.tactics.shape
        names: ["neutral", "defend", "attack"]
        objectName: "tacticsShape"
        options: [qsTr("Neutral"), qsTr("Defend"), qsTr("Attack")]

        onChosen: index => {
            if (index === 0) {
                controls.tactics.ReturnPlayersToNeutralPositions();
            } else if (index === 1) {
                controls.tactics.ShowDefendingTactics();
            } else {
                controls.tactics.ShowAttackTactics();
            }
        }
    }
}
