pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarnix.Content
import Tarnix.Ui

// The cards of a list in as many columns as fit. Only those near the screen exist. A single column is a list view,
// which reuses the cards that scroll out for those that scroll in; Qt 6.4's grid view builds each anew and leaves
// the old one's script objects to the collector. Only the view in use has the cards.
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
    // The view that shows the cards now: a list view or a grid view, whose common functions are not those of a type
    // that QML knows.
    readonly property var list: single ? column : grid

    anchors.leftMargin: Theme.margin

    ListView {
        id: column

        readonly property int columns: 1

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        // A row still being built in the background makes Qt 6.4 complain when the list is replaced.
        cacheBuffer: 0
        clip: true
        currentIndex: -1
        displayMarginEnd: root.cellHeight
        model: root.single ? root.cards : null
        objectName: visible ? "grid" : ""
        reuseItems: true
        spacing: Theme.gap
        visible: root.single

        T.ScrollBar.vertical: ScrollBar {
        }

        GarbageAtRest {
            id: columnGarbage

            list: column
        }
        delegate: TOTWCard {
            cards: root.cards
            detailed: !root.compact
            width: root.cellWidth - Theme.gap

            ListView.onPooled: visible = false
            ListView.onReused: visible = true
        }
    }
    GridView {
        id: grid

        readonly property int columns: root.columns

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        cellHeight: root.cellHeight
        cellWidth: root.cellWidth
        clip: true
        currentIndex: -1
        displayMarginEnd: cellHeight
        model: root.single ? null : root.cards
        objectName: visible ? "grid" : ""
        reuseItems: true
        visible: !root.single

        T.ScrollBar.vertical: ScrollBar {
        }

        GarbageAtRest {
            id: gridGarbage

            list: grid
        }
        delegate: TOTWCard {
            cards: root.cards
            detailed: !root.compact
            width: root.cellWidth - Theme.gap

            GridView.onPooled: visible = false
            GridView.onReused: visible = true
        }
    }
    Connections {
        function onRowsReplaced() {
            root.list.positionViewAtBeginning();
            (root.single ? columnGarbage : gridGarbage).filled();
        }

        target: root.cards
    }
}
