import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

T.TextField {
    id: field

    property string glyph

    Accessible.name: placeholderText
    color: Theme.text
    font.family: Theme.family
    font.pixelSize: Theme.bodySize
    implicitHeight: Theme.touch
    implicitWidth: Theme.tile
    leftPadding: glyph ? Theme.touch : Theme.gap
    rightPadding: Theme.gap
    selectByMouse: true
    selectedTextColor: Theme.ink
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        border.color: field.activeFocus ? Theme.accent : Theme.none
        color: Theme.raised
        radius: field.glyph ? height / 2 : Theme.cardRadius

        Icon {
            color: Theme.secondary
            height: parent.height
            name: field.glyph
            width: Theme.touch + Theme.tiny
        }
        Label {
            color: Theme.secondary
            height: parent.height
            text: field.placeholderText
            visible: field.length === 0 && field.preeditText === ""
            width: parent.width - x - field.rightPadding
            x: field.leftPadding
        }
    }
}
