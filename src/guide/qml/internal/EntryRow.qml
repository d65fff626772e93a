import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Ui

// An entry of a category or of a skill group; a tap opens it.
Pressable {
    id: row

    required property ControlButtonScript entry

    Layout.fillWidth: true
    horizontalPadding: Theme.margin
    implicitHeight: Math.max(Theme.row, implicitContentHeight + Theme.gap)
    // The untranslated term, the same in every language.
    objectName: entry.objectName
    text: entry.label

    contentItem: RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.tiny

            Label {
                Layout.fillWidth: true
                elide: Text.ElideRight
                strong: true
                text: row.text
            }
            DiagramView {
                keys: row.entry.diagrams.length > 0 ? row.entry.diagrams[0] : []
                visible: !row.entry.group
            }
        }
        Icon {
            Accessible.ignored: false
            Accessible.name: qsTr("Has a description")
            color: Theme.accent
            name: "info_outline"
            objectName: "infoMarker"
            size: Theme.smallIcon
            visible: row.entry.infoIcon
        }
        Icon {
            color: Theme.secondary
            name: row.entry.group ? "playlist_play" : "chevron_right"
        }
    }

    onClicked: entry.Press()
}
