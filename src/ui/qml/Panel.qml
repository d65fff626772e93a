import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A rounded group of content under an optional heading.
Rectangle {
    id: panel

    property string title
    property real padding: Theme.gap
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    // Equal, so that panels side by side share the width evenly.
    Layout.preferredWidth: 1
    color: Theme.panel
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.panelRadius

    ColumnLayout {
        id: column

        spacing: Theme.small
        width: panel.width - 2 * panel.padding
        x: panel.padding
        y: panel.padding

        Overline {
            Layout.bottomMargin: Theme.tiny
            Layout.fillWidth: true
            Layout.leftMargin: panel.padding < Theme.gap ? Theme.gap : 0
            Layout.topMargin: Theme.gap - panel.padding
            text: panel.title
            visible: text !== ""
        }
    }
}
