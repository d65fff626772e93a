import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

Pressable {
    id: row

    required property var entry
    property bool deleting: false

    signal deleted

    Layout.fillWidth: true
    horizontalPadding: Theme.small
    implicitHeight: Theme.row + Theme.tiny
    objectName: "shortListRow"
    text: entry.face.name

    contentItem: RowLayout {
        spacing: Theme.gap

        CardArt {
            card: row.entry.face
            implicitHeight: Theme.heroIcon
            implicitWidth: Theme.touch
        }
        ColumnLayout {
            spacing: Theme.tiny

            Label {
                Layout.fillWidth: true
                strong: true
                text: row.text
            }
            PositionBadge {
                group: row.entry.face.positionGroup
                text: row.entry.face.position
            }
        }
        Figure {
            band: row.entry.band
            value: row.entry.face.overall
        }
        IconButton {
            glyph: "delete"
            objectName: "delete"
            text: qsTr("Delete")
            tint: Theme.worse
            visible: row.deleting

            onClicked: row.deleted()
        }
    }
}
