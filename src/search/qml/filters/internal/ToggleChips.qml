pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

Flow {
    id: chips

    required property ToggleGroup group
    readonly property var chosen: group.chosen

    Layout.fillWidth: true

    LazyRepeater {
        rows: chips.group.labels

        Chip {
            required property int index
            required property string modelData

            glyph: selected ? "check" : ""
            leftInset: Theme.tiny / 2
            objectName: "option" + index
            rightInset: leftInset
            selected: chips.chosen.includes(index)
            text: modelData

            onClicked: chips.group.Toggle(index)
        }
    }
}
