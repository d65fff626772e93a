pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// One line through `values`, each an index of `levels`, which are named from the bottom up.
Item {
    id: chart

    property var values: []
    property var levels: []

    function heightOf(level: int): real {
        const top = levels.length - 1;
        return Theme.small + (height - Theme.margin) * (1 - Math.max(0, Math.min(top, level)) / top);
    }

    implicitHeight: Theme.column / 3

    Repeater {
        model: chart.levels.length

        Rectangle {
            id: rule

            required property int index

            color: Theme.line
            height: Theme.hairline
            width: chart.width - x
            x: Theme.large
            y: chart.heightOf(index)

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: chart.levels[rule.index]
                x: -rule.x
            }
        }
    }
    Polyline {
        layer.enabled: true
        layer.samples: 4
        points: Array.from(chart.values, (value, i) => Qt.point(Theme.large + (chart.width - Theme.large) * i / Math.max(1, chart.values.length - 1), chart.heightOf(value)))
    }
}
