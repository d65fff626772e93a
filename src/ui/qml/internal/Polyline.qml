import QtQuick
import QtQuick.Shapes
import Tarnix.Ui

Shape {
    id: line

    property var points: []
    property color stroke: Theme.accent
    property color fill: Theme.none
    property real thickness: Theme.stroke

    anchors.fill: parent

    ShapePath {
        fillColor: line.fill
        joinStyle: ShapePath.RoundJoin
        strokeColor: line.stroke
        strokeWidth: line.thickness

        PathPolyline {
            path: line.points
        }
    }
}
