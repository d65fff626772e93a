import QtQuick
import Tarnix.Ui

// A number in its band's colour, in a cell of fixed width so that columns of them line up.
Label {
    property int value: 0
    property int band: PlayerDisplay.StatColor(value)

    color: Theme.bands[band]
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    size: Theme.sectionSize
    strong: true
    text: value
    width: Theme.chip
}
