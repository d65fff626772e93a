pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarnix.Content
import Tarnix.Search
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: screen

    required property UXManager navigation
    required property FeaturedPlayerGridAdapter grid
    required property GridCategories categories
    required property OSASearchPlayerDatabaseScript filter
    required property MyClubController myClub

    // The same cards stay in view, and keep moving if they were.
    function switchLayout() {
        const first = view.indexAt(1, view.contentY + 1);
        const velocity = view.verticalVelocity;
        grid.ChooseCellLayout();
        view.forceLayout();
        view.positionViewAtIndex(Math.max(0, first), GridView.Beginning);
        if (velocity !== 0)
            view.flick(0, -velocity);
    }

    AppBar {
        id: bar

        title: screen.categories.title
        width: parent.width

        onLeadingClicked: screen.navigation.BackButton()

        IconButton {
            glyph: "sort"
            objectName: "sortOptions"
            text: qsTr("Sort options")
            visible: screen.myClub.sortOptionsEnabled

            onClicked: screen.myClub.ShowMyTeamPanel()
        }
        IconButton {
            glyph: screen.grid.compact ? "view_agenda" : "grid_view"
            objectName: "layout"
            text: screen.grid.compact ? qsTr("Show details") : qsTr("Show cards only")

            onClicked: screen.switchLayout()
        }
        IconButton {
            glyph: "tune"
            objectName: "filters"
            text: qsTr("Filters")

            onClicked: screen.filter.panel.Show()
        }
    }
    MyTeamPositions {
        id: positions

        anchors.top: bar.bottom
        myClub: screen.myClub
        visible: screen.myClub.sortOptionsEnabled
        width: parent.width
    }
    GridView {
        id: view

        readonly property real room: width - Theme.margin
        readonly property int columns: screen.grid.compact ? Math.max(1, Math.floor(room / (Theme.smallCard + Theme.tiny))) : Theme.columnsIn(room - Theme.margin)

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.topMargin: bar.height + (positions.visible ? positions.height + Theme.small : 0)
        boundsBehavior: Flickable.StopAtBounds
        // A row still being built in the background makes Qt 6.4 complain when the list is replaced.
        cacheBuffer: 0
        cellHeight: Theme.gap + (screen.grid.compact ? Theme.cardAspect * (cellWidth - Theme.gap) : Theme.cardAspect * Theme.smallCard + Theme.gap + Theme.touch)
        cellWidth: Math.floor((room + Theme.gap) / columns)
        clip: true
        currentIndex: -1
        displayMarginEnd: cellHeight
        model: screen.grid.cards
        objectName: "grid"
        reuseItems: true

        T.ScrollBar.vertical: ScrollBar {
        }
        delegate: TOTWCard {
            cards: screen.grid.cards
            detailed: !screen.grid.compact
            width: view.cellWidth - Theme.gap

            GridView.onPooled: visible = false
            GridView.onReused: visible = true
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: screen.grid.searching
    }
    Message {
        anchors.centerIn: parent
        glyph: "person_search"
        objectName: "emptyGrid"
        title: screen.grid.emptyText
        visible: !screen.grid.searching && screen.grid.cards.count === 0
        width: Math.min(Theme.column, parent.width - 2 * Theme.margin)
    }
}
