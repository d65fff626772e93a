import QtQuick
import Tarnix.Ui

// Plain text, so that nothing from a server or a database is ever read as markup.
Text {
    property int size: Theme.bodySize
    property bool strong: false

    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.family
    font.pixelSize: size
    font.weight: strong ? Font.Bold : Font.Normal
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
