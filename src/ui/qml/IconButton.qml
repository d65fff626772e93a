import QtQuick
import Tarnix.Ui

// Its text is the accessible name.
Pressable {
    id: button

    required property string glyph
    required text
    property color tint: Theme.text

    radius: height / 2

    contentItem: Icon {
        color: button.tint
        name: button.glyph
    }
}
