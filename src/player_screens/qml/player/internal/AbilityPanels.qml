pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

ColumnLayout {
    id: panels

    required property PlayerPotentials card
    required property CardNames names
    required property bool colouredNames
    /// Shown in place of the first abilities.
    property var overrides: []
    readonly property var stats: card.figures.stats
    readonly property var dimmed: card.dimmed
    readonly property var abilityNames: names.abilities
    readonly property var titles: [qsTr("Attacking"), qsTr("Defending"), qsTr("Athleticism"), qsTr("Goalkeeping")]
    readonly property var members: [[0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [10, 11, 12, 13], [14, 15, 16, 17, 18, 19, 25], [20, 21, 22, 23, 24]]

    spacing: Theme.gap

    Repeater {
        model: 4

        Panel {
            id: panel

            required property int index

            spacing: 0
            title: panels.titles[index]

            Repeater {
                model: panels.members[panel.index]

                StatRow {
                    required property int modelData

                    colouredName: panels.colouredNames
                    dimmed: panels.dimmed[modelData]
                    name: panels.abilityNames[modelData]
                    objectName: "ability" + modelData
                    value: modelData < panels.overrides.length ? panels.overrides[modelData] : panels.stats[modelData]
                }
            }
        }
    }
}
