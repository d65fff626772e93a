pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Media as Media
import Tarnix.Ui

// The edit mode's switches of one tab, as its table lists them.
Repeater {
    id: switches

    required property Media.PlayerCardEditMode editMode
    required property bool playerTab

    model: editMode.toggles

    SwitchRow {
        required property int index
        required property string label
        required property string name
        required property bool playerTab
        required property bool switchedOn

        Layout.fillWidth: true
        objectName: name
        on: switchedOn
        text: label
        visible: playerTab === switches.playerTab

        onSwitched: on => switches.editMode.SetToggleAt(index, on)
    }
}
