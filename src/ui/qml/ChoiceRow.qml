import QtQuick
import Tarnix.Ui

// One of several large options of which one is chosen.
ListRow {
    id: row

    Accessible.checked: selected
    Accessible.role: Accessible.RadioButton
    fill: selected ? Theme.accentSoft : Theme.panel
    horizontalPadding: Theme.margin
    implicitHeight: Math.max(Theme.row, implicitContentHeight + Theme.large)
    outline: selected ? Theme.accent : Theme.line

    Icon {
        color: row.selected ? Theme.accent : Theme.secondary
        name: row.selected ? "check_circle" : "radio_button_unchecked"
    }
}
