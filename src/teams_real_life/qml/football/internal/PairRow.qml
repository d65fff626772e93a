import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A label and its value on one line.
RowLayout {
    id: pair

    property string label
    property string value

    Layout.fillWidth: true
    implicitHeight: Theme.large + Theme.tiny
    spacing: Theme.gap

    Label {
        Layout.fillWidth: true
        color: Theme.secondary
        text: pair.label
    }
    Label {
        Layout.maximumWidth: pair.width / 2
        horizontalAlignment: Text.AlignRight
        objectName: "value"
        strong: true
        text: pair.value
    }
}
