import QtQuick
import Tarnix.Ui

// A player's condition as an arrow from straight down (E) to straight up (A), in the condition's colour.
Icon {
    required property int arrow

    Accessible.name: PlayerDisplay.PlayerCondition(arrow)
    color: Theme.conditions[arrow]
    name: "arrow_forward"
    objectName: "condition"
    rotation: 90 - 45 * arrow
    size: Theme.smallIcon
}
