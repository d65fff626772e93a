pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarnix.Content
import Tarnix.Ui

// The cards of a list in as many columns as fit. Only those near the screen exist.
GridView {
    id: view

    required property CardList cards
    property bool compact: false
    // The cards are a featured group's, whose details are taller.
    property bool featured: false
    // 0 leaves the choice to the width.
    property int fixedColumns: 0
    readonly property real room: width - Theme.margin
    readonly property int columns: fixedColumns || (compact ? Math.max(1, Math.floor(room / (Theme.smallCard + Theme.tiny))) : Theme.columnsIn(room - Theme.margin))
    readonly property real detailedHeight: Theme.cardAspect * Theme.smallCard + Theme.gap + Theme.touch + (featured ? Theme.column / 2 : 0)

    anchors.leftMargin: Theme.margin
    boundsBehavior: Flickable.StopAtBounds
    // A row still being built in the background makes Qt 6.4 complain when the list is replaced.
    cacheBuffer: 0
    cellHeight: Theme.gap + (compact ? Theme.cardAspect * (cellWidth - Theme.gap) : detailedHeight)
    cellWidth: Math.floor((room + Theme.gap) / columns)
    clip: true
    currentIndex: -1
    displayMarginEnd: cellHeight
    model: cards
    objectName: "grid"
    reuseItems: true

    T.ScrollBar.vertical: ScrollBar {
    }

    GarbageAtRest {
        list: view
    }

    Connections {
        function onRowsReplaced() {
            view.positionViewAtBeginning();
        }

        target: view.model
    }
    delegate: TOTWCard {
        cards: view.cards
        detailed: !view.compact
        width: view.cellWidth - Theme.gap

        GridView.onPooled: visible = false
        GridView.onReused: visible = true
    }
}
