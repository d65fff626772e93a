pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A row of the table: the column headings, a group's name, or a club with its ten figures. A long club name takes a
// second line.
Pressable {
    id: row

    property var cells: []
    property bool heading: false
    property bool group: false
    property bool highlighted: false
    property bool odd: false
    // Every text in normal weight and white: another club is highlighted.
    property bool plain: false
    // The width of each figure's column; the team takes the rest.
    property real figureWidth: Theme.large + Theme.tiny
    readonly property bool narrow: figureWidth < Theme.large + Theme.tiny
    readonly property color ink: highlighted ? Theme.chosenRowText : plain ? Theme.otherRowText : heading ? Theme.secondary : Theme.text

    Accessible.name: cells[1] ?? ""
    enabled: !heading && !group
    fill: highlighted ? Theme.chosenRow : group ? Theme.raised : odd ? Theme.panel : Theme.none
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
                readonly property bool team: row.group || index === 1

                Layout.fillWidth: team
                Layout.preferredWidth: team ? -1 : row.figureWidth
                color: row.ink
                size: row.heading || (row.narrow && !team) ? Theme.smallSize : Theme.bodySize
                horizontalAlignment: team ? Text.AlignLeft : Text.AlignHCenter
                maximumLineCount: team ? 2 : 1
                objectName: "cell" + index
                strong: row.group || row.highlighted || (index === 9 && !row.plain)
                text: modelData
                wrapMode: Text.WordWrap
            }
        }
    }
}
