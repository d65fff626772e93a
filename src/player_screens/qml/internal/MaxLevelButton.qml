import QtQuick
import Tarnix.PlayerScreens
import Tarnix.Ui

Button {
    required property PlayerPotentials card

    enabled: card.filled
    horizontalPadding: Theme.gap
    objectName: "maxLevel"
    text: card.filled && card.figures.resettable ? qsTr("Reset") : qsTr("MAX LEVEL")

    onClicked: card.MaxLevelButton(true)
}
