import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tarnix.Search
import Tarnix.Ui

Dialog {
    id: dialog

    required property HiddenGemFinder finder

    component Arc: ShapePath {
        id: path

        property real percent: 100

        capStyle: ShapePath.RoundCap
        fillColor: Theme.none
        strokeWidth: Theme.small

        PathAngleArc {
            centerX: Theme.tile
            centerY: Theme.tile
            radiusX: Theme.tile - Theme.small
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 3.6 * path.percent
        }
    }

    open: finder.searching

    Shape {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 2 * Theme.tile
        Layout.preferredWidth: 2 * Theme.tile
        layer.enabled: true
        layer.samples: 4

        Arc {
            strokeColor: Theme.line
        }
        Arc {
            percent: dialog.finder.percent
            strokeColor: Theme.accent
        }
        Label {
            anchors.centerIn: parent
            objectName: "percent"
            size: Theme.displaySize
            strong: true
            text: dialog.finder.percent + "%"
        }
    }
    Button {
        Layout.fillWidth: true
        primary: false
        text: qsTr("Cancel")

        onClicked: dialog.finder.CancelSearch()
    }
}
