import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A bound as a number that can be typed over.
TextField {
    id: field

    property int value
    property bool changed

    signal asked(string text)

    Layout.preferredWidth: Theme.row
    color: changed ? Theme.accent : Theme.text
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    leftPadding: Theme.tiny
    rightPadding: Theme.tiny
    text: value

    onEditingFinished: {
        asked(text);
        text = Qt.binding(() => value);
    }
}
