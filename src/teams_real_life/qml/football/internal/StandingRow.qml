pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A row of the table: the column headings, a group's name, or a club with its figures.
Pressable {
    id: row

    property var cells: []
    property bool heading: false
    property bool group: false
    property bool highlighted: false
    property bool odd: false
    property bool roomy: true
    readonly property color ink: highlighted ? Theme.ink : heading ? Theme.secondary : Theme.text

    Accessible.name: cells[1] ?? ""
    enabled: !heading && !group
    fill: highlighted ? Theme.accent : group ? Theme.raised : odd ? Theme.panel : Theme.none
    implicitHeight: group || heading ? Theme.touch : Theme.touch + Theme.tiny
    leftPadding: Theme.margin
    objectName: group ? "groupRow" : heading ? "headingRow" : "standingRow"
    opacity: 1
    radius: 0
    rightPadding: Theme.margin

    contentItem: RowLayout {
        spacing: 0

        Repeater {
            model: row.group ? [row.cells[1]] : row.cells

            Label {
                id: cell

                required property string modelData
                required property int index
                readonly property bool name: row.group || index === 1

                Layout.fillWidth: name
                Layout.preferredWidth: name ? -1 : index === 9 ? Theme.large + Theme.small : Theme.large + Theme.tiny
                color: row.ink
                horizontalAlignment: name ? Text.AlignLeft : Text.AlignHCenter
                objectName: "cell" + index
                size: row.heading ? Theme.smallSize : Theme.bodySize
                strong: row.group || row.highlighted || index === 9
                text: modelData
                visible: row.roomy || (index !== 6 && index !== 7)
            }
        }
    }
}
