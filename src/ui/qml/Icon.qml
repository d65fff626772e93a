import QtQuick
import Tarnix.Ui

// A Material icon by its name.
Text {
    property string name
    property int size: Theme.icon

    Accessible.ignored: true
    color: Theme.text
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    text: name
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
