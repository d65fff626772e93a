import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// The training of the side of the comparison that has it folded out.
TrainingPanel {
    id: side

    required property PlayerComparisonMain comparison

    border.color: tint
    card: comparison.training === comparison.right ? comparison.right : comparison.left
    tint: card === comparison.left ? Theme.accent : Theme.secondSide
    withMaxLevelButton: false

    options: Chip {
        objectName: "maxStats"
        selected: side.card.showsMaxStats
        text: qsTr("Max stats")

        onClicked: selected ? side.card.SetLevel1Stats() : side.card.SetMaxStats()
    }

    ConditionChoice {
        Layout.fillWidth: true
        Layout.topMargin: Theme.tiny
        card: side.card
        tint: side.tint
    }
}
