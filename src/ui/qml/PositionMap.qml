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
    readonly property real cellWidth: width / 3

    signal picked(int position)

    function textOf(index: int): string {
        return names[index] + (overalls.length > 0 ? " " + overalls[index] : "");
    }

    implicitHeight: 7 * pitch

    Repeater {
        delegate: map.picking ? button : plate
        model: map.names.length
    }
    Component {
        id: button

        Pressable {
            id: cell

            required property int index
            readonly property int proficiency: map.proficiencies[index] ?? 0

            Accessible.checked: proficiency > 0
            bottomInset: Theme.stroke
            fill: Theme.proficiencies[proficiency]
            height: map.pitch
            leftInset: Theme.stroke
            objectName: "position" + index
            opacity: 1
            outline: index === map.marked ? Theme.text : Theme.none
            radius: Theme.small
            rightInset: Theme.stroke
            text: map.textOf(index)
            topInset: Theme.stroke
            width: map.cellWidth
            x: map.columns[index] * width
            y: map.rows[index] * height

            contentItem: CellText {
                proficiency: cell.proficiency
                size: Theme.bodySize
                text: cell.text
            }

            onClicked: map.picked(index)
        }
    }
    // Draws just as a button that cannot be pressed, at a fraction of its cost in a list of cards.
    Component {
        id: plate

        Rectangle {
            id: cell

            required property int index
            readonly property int proficiency: map.proficiencies[index] ?? 0
            readonly property color outline: index === map.marked ? Theme.text : Theme.none

            Accessible.checked: proficiency > 0
            Accessible.name: label.text
            Accessible.role: Accessible.StaticText
            border.color: outline
            border.width: outline.a > 0 ? Theme.hairline : 0
            color: Theme.proficiencies[proficiency]
            height: map.pitch - 2 * Theme.hairline
            objectName: "position" + index
            radius: Theme.tiny
            width: map.cellWidth - 2 * Theme.hairline
            x: map.columns[index] * map.cellWidth + Theme.hairline
            y: map.rows[index] * map.pitch + Theme.hairline

            CellText {
                id: label

                anchors.fill: parent
                proficiency: cell.proficiency
                size: map.cellWidth > Theme.tile ? Theme.smallSize : Theme.tinySize
                text: map.textOf(cell.index)
            }
        }
    }

    component CellText: Label {
        required property int proficiency

        color: [Theme.secondary, Theme.text, Theme.ink][proficiency]
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        strong: proficiency > 0
    }
}
