import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

// A card in the middle of its parent, over a scrim.
Item {
    id: dialog

    property bool open: false
    property real padding: Theme.large
    // How wide its content may grow.
    property real widest: Theme.column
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
        width: Math.min(dialog.widest + 2 * dialog.padding, dialog.width - 2 * Theme.margin)

        MouseArea {
            anchors.fill: parent
        }
        // Content taller than the window scrolls, and its bar stays in sight, since nothing else shows it.
        ScrollColumn {
            id: column

            anchors.fill: parent
            anchors.topMargin: dialog.padding - Theme.small
            barPolicy: T.ScrollBar.AlwaysOn
            padding: dialog.padding
            widest: dialog.widest
        }
    }
}
