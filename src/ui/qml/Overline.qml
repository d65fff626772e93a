import QtQuick
import Tarnix.Ui

// The small heading of a group.
Label {
    color: Theme.accent
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
    size: Theme.smallSize
    strong: true
}
