pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

GridLayout {
    id: grid

    required property RangeGroup group
    // One handle, for a value that must be reached.
    property bool lowOnly: false

    columnSpacing: Theme.large
    columns: Theme.columnsIn(width)
    rowSpacing: Theme.small

    LazyRepeater {
        rows: grid.group.rows

        GridLayout {
            id: row

            required property int index
            required property string label
            required property string column
            required property int from
            required property int to
            required property int low
            required property int high
            required property bool narrowing

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            columnSpacing: Theme.small
            columns: 3
            objectName: row.column
            rowSpacing: Theme.tiny

            Label {
                Layout.columnSpan: grid.lowOnly ? 1 : 3
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                color: row.narrowing ? Theme.accent : Theme.text
                elide: Text.ElideNone
                text: row.label
                wrapMode: Text.WordWrap
            }
            Slider {
                Accessible.name: row.label
                Layout.fillWidth: true
                Layout.preferredWidth: 1.25
                from: row.from
                objectName: "slider"
                shown: row.low
                to: row.to
                visible: grid.lowOnly

                onAsked: value => grid.group.SetLow(row.index, Math.round(value))
            }
            BoundField {
                Accessible.name: qsTr("%1, at least").arg(row.label)
                changed: row.low > row.from
                objectName: "low"
                value: row.low

                onAsked: text => grid.group.SetLow(row.index, text)
            }
            RangeSlider {
                Layout.fillWidth: true
                from: row.from
                high: row.high
                low: row.low
                objectName: "range"
                to: row.to
                visible: !grid.lowOnly

                onAsked: (low, high) => grid.group.SetBounds(row.index, low, high)
            }
            BoundField {
                Accessible.name: qsTr("%1, at most").arg(row.label)
                changed: row.high < row.to
                objectName: "high"
                value: row.high
                visible: !grid.lowOnly

                onAsked: text => grid.group.SetHigh(row.index, text)
            }
        }
    }
}
