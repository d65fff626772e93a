pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnix.Search
import Tarnix.Ui

GridView {
    id: list

    required property RankedPlayers rows
    required property color rowColor
    required property color textColor

    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.leftMargin: Theme.gap
    Layout.rightMargin: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    // Another position may rank fewer players: rows are built only as they come into view (see ScrollList).
    cacheBuffer: 0
    cellHeight: Theme.row + Theme.tile
    cellWidth: Math.floor(width / Math.max(1, Theme.columnsIn(width - Theme.tile)))
    clip: true
    model: rows

    T.ScrollBar.vertical: ScrollBar {
    }

    Connections {
        function onRowsReplaced() {
            list.positionViewAtBeginning();
        }

        target: list.model
    }
    delegate: RankedRow {
        height: list.cellHeight
        rowColor: list.rowColor
        textColor: list.textColor
        width: list.cellWidth

        onClicked: list.rows.SearchPlayerId(index)
    }
}
