import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A row of a menu: an icon, a text with an optional second line, and whatever its user puts at the end.
Pressable {
    id: row

    property string glyph
    property string detail
    property bool selected: false
    default property alias trailing: content.data

    Layout.fillWidth: true
    horizontalPadding: Theme.gap
    implicitHeight: Math.max(Theme.touch + Theme.tiny, implicitContentHeight + Theme.margin)

    contentItem: RowLayout {
        id: content

        spacing: Theme.gap

        Icon {
            color: row.selected ? Theme.accent : Theme.secondary
            name: row.glyph
            visible: row.glyph !== ""
        }
        ColumnLayout {
            spacing: Theme.stroke

            Label {
                Layout.fillWidth: true
                color: row.selected ? Theme.accent : Theme.text
                strong: row.selected
                text: row.text
            }
            Caption {
                Layout.fillWidth: true
                text: row.detail
                visible: text !== ""
                wrapMode: Text.Wrap
            }
        }
    }
}
