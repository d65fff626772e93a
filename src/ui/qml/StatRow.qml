import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A name, a bar and a figure.
Item {
    id: row

    property string name
    property alias value: figure.value
    property alias band: figure.band
    property real highest: 99
    property bool colouredName: false
    property bool dimmed: false

    Layout.fillWidth: true
    implicitHeight: Theme.displaySize
    opacity: dimmed ? Theme.dimmed : 1

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.slide
        }
    }

    Label {
        color: row.colouredName ? figure.color : Theme.text
        height: row.height
        objectName: "name"
        text: row.name
        width: meter.x - Theme.small
    }
    Meter {
        id: meter

        anchors.verticalCenter: parent.verticalCenter
        tint: figure.color
        value: row.value / row.highest
        width: row.width * 0.32
        x: figure.x - width - Theme.tiny
    }
    Figure {
        id: figure

        height: row.height
        horizontalAlignment: Text.AlignRight
        objectName: "value"
        x: row.width - width
    }
}
