import QtQuick
import Tarnix.Ui

Pressable {
    id: chip

    property bool selected: false
    property string glyph
    property color tint: selected ? Theme.accent : Theme.text

    Accessible.checked: selected
    bottomInset: topInset
    fill: selected ? Theme.accentSoft : Theme.none
    horizontalPadding: Theme.gap + Theme.stroke
    outline: selected ? Theme.accent : Theme.line
    radius: Theme.chip / 2
    topInset: (Theme.touch - Theme.chip) / 2

    contentItem: Item {
        implicitWidth: label.implicitWidth + label.x

        Icon {
            color: chip.tint
            height: parent.height
            name: chip.glyph
            size: Theme.smallIcon
        }
        Label {
            id: label

            color: chip.tint
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            text: chip.text
            width: parent.width - x
            x: chip.glyph ? Theme.smallIcon + Theme.tiny : 0
        }
    }
}
