pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// Six axes, clockwise from the top, for one or two series of fractions.
Item {
    id: radar

    property var values: []
    property var secondValues: []
    readonly property var axes: [qsTr("SHO"), qsTr("DRI"), qsTr("SPD"), qsTr("DEF"), qsTr("PHY"), qsTr("PAS")]
    readonly property real reach: Math.max(1, Math.min((width - 2 * Theme.large) / 1.75, (height - 2 * Theme.margin) / 2))

    function at(axis: int, distance: real): point {
        return Qt.point(width / 2 + distance * Math.sin(axis * Math.PI / 3), height / 2 - distance * Math.cos(axis * Math.PI / 3));
    }
    function outline(fractions) {
        return fractions.length > 0 ? Array.from([0, 1, 2, 3, 4, 5, 0], axis => at(axis, reach * fractions[axis])) : [];
    }

    implicitHeight: Theme.column / 2

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        Repeater {
            model: 3

            Polyline {
                required property int index

                points: radar.outline(radar.axes.map(() => (index + 1) / 3))
                stroke: Theme.line
                thickness: Theme.hairline
            }
        }
        Polyline {
            fill: Qt.alpha(stroke, 0.2)
            points: radar.outline(radar.secondValues)
            stroke: Theme.secondSide
        }
        Polyline {
            fill: Qt.alpha(stroke, 0.2)
            points: radar.outline(radar.values)
        }
    }
    Repeater {
        model: 6

        Caption {
            required property int index
            readonly property point place: radar.at(index, radar.reach + (index % 3 === 0 ? Theme.small : Theme.margin))

            size: Theme.tinySize
            text: radar.axes[index]
            x: place.x - width / 2
            y: place.y - height / 2
        }
    }
}
