import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

TrainingPanel {
    id: side

    border.color: tint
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
