import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.GamePlan
import Tarnix.Ui

// The opponent's button, on the game plan and beside the tactics view: his portrait, name and formation; it opens his
// screen, or the managers to choose one.
Pressable {
    id: button

    required property OppositionManager opposition
    readonly property var lines: opposition.label.split("\n")

    fill: Theme.shade
    implicitHeight: Theme.tile
    objectName: "opposition"
    text: opposition.managerId !== 0 ? lines[0] : qsTr("Choose an opponent")

    contentItem: RowLayout {
        spacing: Theme.gap

        ManagerFace {
            Layout.leftMargin: Theme.small
            size: Theme.row
            source: button.opposition.portrait
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                color: Theme.secondary
                size: Theme.smallSize
                text: qsTr("Opponent")
            }
            Label {
                Layout.fillWidth: true
                objectName: "opponentName"
                strong: true
                text: button.text
            }
            Label {
                Layout.fillWidth: true
                objectName: "opponentFormation"
                size: Theme.smallSize
                // Managers are chosen from their long-press menu, which a new user would not look for.
                color: button.opposition.managerId !== 0 ? Theme.accent : Theme.secondary
                text: button.opposition.managerId === 0 ? qsTr("Hold a manager to choose him") : button.lines.length > 1 ? button.lines[1] : ""
                visible: text !== ""
            }
        }
        Icon {
            Layout.rightMargin: Theme.small
            color: Theme.secondary
            name: "chevron_right"
        }
    }

    onClicked: opposition.OppositionManagerButton()
}
