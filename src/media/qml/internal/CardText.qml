import QtQuick
import Tarnix.Ui

// A line of the card whose box is centred on a point in card units (y up from the centre); its text is centred in
// the box or starts at its left.
Text {
    property point place
    property bool centred: true
    property real turn: 0

    color: Theme.text
    elide: Text.ElideRight
    font.bold: true
    font.family: Theme.family
    font.pixelSize: 36
    height: font.pixelSize * 1.3
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    rotation: -turn
    style: Text.Outline
    styleColor: Theme.shade
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    width: 420
    x: parent.width / 2 + place.x - width / 2
    y: parent.height / 2 - place.y - height / 2
}
