pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// The cards of a list in as many columns as fit. Only the rows near the screen exist: a list view of rows, which
// reuses those that scroll out, cards and all, for those that scroll in, where Qt 6.4's grid view would build each
// card anew and leave the old one's script objects to the collector.
Item {
    id: root

    required property CardList cards
    property bool compact: false
    // The cards are a featured group's, whose details are taller.
    property bool featured: false
    // 0 leaves the choice to the width.
    property int fixedColumns: 0
    readonly property real room: width - Theme.margin
    readonly property int columns: fixedColumns || (compact ? Math.max(1, Math.floor(room / (Theme.smallCard + Theme.tiny))) : Theme.columnsIn(room - Theme.margin))
    readonly property real detailedHeight: Theme.cardAspect * Theme.smallCard + Theme.gap + Theme.touch + (featured ? Theme.column / 2 : 0)
    readonly property real cellHeight: Theme.gap + (compact ? Theme.cardAspect * (cellWidth - Theme.gap) : detailedHeight)
    readonly property real cellWidth: Math.floor((room + Theme.gap) / columns)
    readonly property bool single: columns === 1
    // The card last shown at the top, which further layouts keep in view until the list moves on.
    property int shown: 0

    // Lays the cards out anew as `change` does, keeping the same ones in view, and moving on if they were moving.
    function relayout(change) {
        const first = firstShown();
        const velocity = list.verticalVelocity;
        change();
        show(first);
        if (velocity !== 0)
            list.flick(0, -velocity);
    }
    // The card to keep in view: the one last shown while its row is still the first in view, or else the first of that
    // row.
    function firstShown() {
        const probe = list.indexAt(1, list.contentY + 1);
        const row = Math.max(0, probe >= 0 ? probe : list.indexAt(1, list.contentY + list.spacing + 1));
        return Math.floor(shown / rows.columns) === row ? shown : row * rows.columns;
    }
    // Shows the row of the card first, in the current columns.
    function show(card) {
        shown = card;
        rows.columns = columns;
        list.forceLayout();
        list.positionViewAtIndex(Math.floor(card / columns), ListView.Beginning);
    }

    anchors.leftMargin: Theme.margin

    // Another width keeps the same cards in view, as another layout does.
    onColumnsChanged: show(firstShown())

    GridRows {
        id: rows

        source: root.cards

        Component.onCompleted: columns = root.columns
    }
    ScrollList {
        id: list

        readonly property int columns: root.columns

        anchors.fill: parent
        currentIndex: -1
        displayMarginEnd: root.cellHeight
        model: rows
        objectName: "grid"
        reuseItems: true
        spacing: Theme.gap

        GarbageAtRest {
            id: garbage

            list: list
        }
        delegate: Row {
            id: row

            required property int first

            // A single card is as tall as its details; cards side by side are in rows of one height.
            height: root.single ? implicitHeight : root.cellHeight - Theme.gap
            spacing: Theme.gap

            ListView.onPooled: {
                visible = false;
                entries.pooled = true;
            }
            ListView.onReused: {
                entries.pooled = false;
                visible = true;
            }

            Repeater {
                model: GridRow {
                    id: entries

                    columns: rows.columns
                    first: row.first
                    source: root.cards
                }

                TOTWCard {
                    cards: root.cards
                    detailed: !root.compact
                    width: root.cellWidth - Theme.gap
                }
            }
        }
    }
    Connections {
        function onRowsReplaced() {
            list.positionViewAtBeginning();
            garbage.settled();
        }

        target: root.cards
    }
}
