import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A label and its value on one line, each in half of it.
RowLayout {
    id: pair

    property string label
    property string value

    Layout.fillWidth: true
    Layout.minimumHeight: Theme.large + Theme.tiny
    spacing: Theme.gap

    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        color: Theme.secondary
        text: pair.label
    }
    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        objectName: "value"
        strong: true
        text: pair.value
    }
}
