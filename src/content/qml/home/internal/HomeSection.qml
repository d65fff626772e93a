import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A titled part of the home screen, whose title may lead to the whole list.
ColumnLayout {
    id: section

    property string title
    property bool leadsOn: false

    signal opened

    Layout.fillWidth: true
    spacing: 0

    Pressable {
        Layout.fillWidth: true
        enabled: section.leadsOn
        objectName: "heading"
        opacity: 1
        text: section.title

        contentItem: RowLayout {
            Label {
                Layout.fillWidth: true
                size: Theme.sectionSize
                strong: true
                text: section.title
            }
            Icon {
                color: Theme.secondary
                name: "chevron_right"
                visible: section.leadsOn
            }
        }

        onClicked: section.opened()
    }
}
