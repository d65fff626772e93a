pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// The thirteen positions where they play, attack at the top.
GridLayout {
    id: pitch

    required property ToggleGroup group
    readonly property var chosen: group.chosen
    // Row and column by position code.
    readonly property var cells: [[6, 1], [5, 1], [5, 0], [5, 2], [4, 1], [3, 1], [2, 0], [2, 2], [2, 1], [0, 0], [0, 2], [1, 1], [0, 1]]

    columnSpacing: Theme.small
    rowSpacing: 0

    LazyRepeater {
        rows: pitch.group.labels

        Chip {
            required property int index
            required property string modelData

            Layout.column: pitch.cells[index][1]
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.row: pitch.cells[index][0]
            objectName: "position" + index
            selected: pitch.chosen.includes(index)
            text: modelData

            onClicked: pitch.group.Toggle(index)
        }
    }
}
