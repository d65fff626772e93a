pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// The 13 positions as they stand on a pitch. All lists go by position code. With `picking` the cells are buttons.
Item {
    id: map

    property var names: []
    property var proficiencies: []
    property var overalls: []
    property int marked: -1
    property bool picking: false
    readonly property var columns: [1, 1, 0, 2, 1, 1, 0, 2, 1, 0, 2, 1, 1]
    readonly property var rows: [6, 5, 5, 5, 4, 3, 2, 2, 2, 0, 0, 1, 0]
    property real pitch: picking ? Theme.touch : Theme.icon

    signal picked(int position)

    implicitHeight: 7 * pitch

    Repeater {
        model: map.names.length

        Pressable {
            id: cell

            required property int index
            readonly property int proficiency: map.proficiencies[index] ?? 0

            Accessible.checked: proficiency > 0
            bottomInset: topInset
            enabled: map.picking
            fill: Theme.proficiencies[proficiency]
            height: map.pitch
            leftInset: topInset
            objectName: "position" + index
            opacity: 1
            outline: index === map.marked ? Theme.text : Theme.none
            radius: map.picking ? Theme.small : Theme.tiny
            rightInset: topInset
            text: map.names[index] + (map.overalls.length > 0 ? " " + map.overalls[index] : "")
            topInset: map.picking ? Theme.stroke : Theme.hairline
            width: map.width / 3
            x: map.columns[index] * width
            y: map.rows[index] * height

            contentItem: Label {
                color: [Theme.secondary, Theme.text, Theme.ink][cell.proficiency]
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                size: map.picking ? Theme.bodySize : cell.width > Theme.tile ? Theme.smallSize : Theme.tinySize
                strong: cell.proficiency > 0
                text: cell.text
            }

            onClicked: map.picked(index)
        }
    }
}
