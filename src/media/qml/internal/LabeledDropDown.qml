import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A drop-down beside the name of what it chooses.
RowLayout {
    id: row

    required property string text
    property alias choiceName: box.objectName
    property alias options: box.options
    property alias current: box.current

    signal chosen(int index)

    Layout.fillWidth: true
    spacing: Theme.gap

    Label {
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: row.text
    }
    DropDown {
        id: box

        Accessible.name: row.text
        Layout.preferredWidth: row.width * 0.6

        onChosen: index => row.chosen(index)
    }
}
