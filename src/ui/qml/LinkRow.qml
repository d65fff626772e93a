import QtQuick
import Tarnix.Ui

// A row that leads to another screen, or out to the browser.
ListRow {
    id: row

    property bool outside: false

    Icon {
        color: Theme.secondary
        name: row.outside ? "open_in_new" : "chevron_right"
        size: Theme.smallIcon
    }
}
