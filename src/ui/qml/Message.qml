import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A large icon over a heading and an explanation: for empty lists, questions and welcomes.
ColumnLayout {
    id: message

    property string glyph
    property string title
    property string text

    Layout.fillWidth: true
    spacing: Theme.small

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.tiny
        color: Theme.accentSoft
        implicitHeight: Theme.tile
        implicitWidth: Theme.tile
        radius: width / 2
        visible: message.glyph !== ""

        Icon {
            anchors.centerIn: parent
            color: Theme.accent
            name: message.glyph
            size: Theme.chip
        }
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        size: Theme.titleSize
        strong: true
        text: message.title
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.2
        text: message.text
        visible: text !== ""
        wrapMode: Text.Wrap
    }
}
