import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// A drop-down under its caption.
ColumnLayout {
    id: field

    required property Choice choice
    property alias title: caption.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.tiny

    Caption {
        id: caption

        Layout.fillWidth: true
    }
    DropDown {
        Layout.fillWidth: true
        current: field.choice.current
        objectName: "dropDown"
        options: field.choice.labels

        onChosen: index => field.choice.Choose(index)
    }
}
