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
        rows: grid.group.labels

        GridLayout {
            id: row

            required property int index
            required property string modelData
            readonly property int from: grid.group.MinValue(index)
            readonly property int to: grid.group.MaxValue(index)
            readonly property int low: grid.group.lows[index]
            readonly property int high: grid.group.highs[index]

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            columnSpacing: Theme.small
            columns: 3
            objectName: grid.group.Column(index)
            rowSpacing: Theme.tiny

            Label {
                Layout.columnSpan: grid.lowOnly ? 1 : 3
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                color: grid.group.narrowing[row.index] ? Theme.accent : Theme.text
                elide: Text.ElideNone
                text: row.modelData
                wrapMode: Text.WordWrap
            }
            Slider {
                Accessible.name: row.modelData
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
                Accessible.name: qsTr("%1, at least").arg(row.modelData)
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

                onAsked: (low, high) => {
                    grid.group.SetLow(row.index, low);
                    grid.group.SetHigh(row.index, high);
                }
            }
            BoundField {
                Accessible.name: qsTr("%1, at most").arg(row.modelData)
                changed: row.high < row.to
                objectName: "high"
                value: row.high
                visible: !grid.lowOnly

                onAsked: text => grid.group.SetHigh(row.index, text)
            }
        }
    }
}
