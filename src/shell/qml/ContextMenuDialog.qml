pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

Dialog {
    id: dialog

    required property ContextMenu menu

    objectName: "contextMenu"
    open: menu.open
    padding: Theme.small
    spacing: 0

    onDismissed: menu.Hide()

    Label {
        Layout.fillWidth: true
        Layout.margins: Theme.gap
        size: Theme.sectionSize
        strong: true
        text: dialog.menu.title
    }
    Repeater {
        model: dialog.menu.entries

        ListRow {
            required property var modelData

            glyph: modelData.icon
            objectName: modelData.key
            text: modelData.text

            onClicked: dialog.menu.Choose(modelData.key)
        }
    }
}
