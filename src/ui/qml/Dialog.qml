import QtQuick
import Tarnix.Ui

// A card in the middle of its parent, over a scrim.
Item {
    id: dialog

    property bool open: false
    property real padding: Theme.large
    property alias spacing: column.spacing
    default property alias content: column.content

    signal dismissed

    anchors.fill: parent
    enabled: open
    opacity: open ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    Scrim {
        onTapped: dialog.dismissed()
    }
    Rectangle {
        anchors.centerIn: parent
        border.color: Theme.line
        color: Theme.panel
        height: Math.min(column.implicitHeight + column.anchors.topMargin, dialog.height - 2 * Theme.margin)
        radius: Theme.panelRadius
        width: Math.min(Theme.column + 2 * Theme.large, dialog.width - 2 * Theme.margin)

        MouseArea {
            anchors.fill: parent
        }
        ScrollColumn {
            id: column

            anchors.fill: parent
            anchors.topMargin: dialog.padding - Theme.small
            padding: dialog.padding
        }
    }
}
