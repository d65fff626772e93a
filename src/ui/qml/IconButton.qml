import QtQuick
import Tarnix.Ui

// Its text is the accessible name.
Pressable {
    id: button

    required property string glyph
    required text
    property color tint: Theme.text

    // In a crowded bar (see AppBar) a little narrower than a full touch target.
    implicitWidth: parent?.crowded === true ? Theme.chip + Theme.tiny : Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    radius: height / 2

    contentItem: Icon {
        color: button.tint
        name: button.glyph
    }
}
