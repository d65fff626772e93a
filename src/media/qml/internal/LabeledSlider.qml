import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A slider under its name, with the value beside it.
ColumnLayout {
    id: row

    required property string text
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property real value: 0

    signal asked(real v)

    Layout.fillWidth: true
    spacing: 0

    RowLayout {
        Label {
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: row.text
        }
        Caption {
            text: Math.abs(row.value) >= 10 ? Math.round(row.value) : row.value.toFixed(2)
        }
    }
    Slider {
        id: slider

        Layout.fillWidth: true
        shown: row.value
        stepSize: 0.01
        Accessible.name: row.text

        onAsked: v => row.asked(v)
    }
}
