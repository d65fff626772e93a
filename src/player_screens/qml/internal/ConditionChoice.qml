import QtQuick
import Tarnix.PlayerScreens
import Tarnix.Ui

Segmented {
    required property PlayerPotentials card

    Accessible.name: qsTr("Condition")
    current: card.figures.condition
    objectName: "condition"
    options: ["A", "B", "C", "D", "E"]

    onChosen: index => card.SetCondition(index)
}
