import QtQuick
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

            // The same cards stay in view, and keep moving if they were.
            onClicked: view.relayout(() => screen.grid.ChooseCellLayout())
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
    CardGrid {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height + (positions.visible ? positions.height + Theme.small : 0)
        cards: screen.grid.cards
        compact: screen.grid.compact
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
