import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Search
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: page

    required property UXManager navigation
    required property SearchPlayerDatabaseScript form
    required property PlayerDBTableView table
    required property PlayerResults results
    required property PlayerSearch search
    required property SearchByMaxStatScript maxStats
    readonly property bool listing: search.showingResults
    // With room to spare the results' controls join the app bar, which leaves the rows more height. On its side
    // a phone has more need of the height than of the room.
    readonly property bool wide: width > 2 * Theme.column + Theme.tile || width > height

    AppBar {
        id: bar

        title: qsTr("Players")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        Item {
            id: besideTitle

            Layout.fillWidth: true
            // What is left keeps the title whole.
            Layout.maximumWidth: Math.min(Theme.column + Theme.tile, page.width - Theme.column)
            Layout.preferredHeight: Theme.touch
            Layout.preferredWidth: Theme.column + Theme.tile
            Layout.rightMargin: Theme.small
            visible: page.wide
        }
        StatsLevel {
            Layout.rightMargin: page.listing ? Theme.tiny : Theme.gap
            maxStats: page.maxStats

            onChosen: index => page.search.ChooseMaxStats(index === 1)
        }
        IconButton {
            glyph: "search"
            objectName: "newSearch"
            text: qsTr("New search")
            visible: page.listing

            onClicked: page.search.ShowPlayerSearchPanel()
        }
    }
    SearchForm {
        anchors.fill: parent
        anchors.topMargin: bar.height
        form: page.form
        search: page.search
        visible: !page.listing
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: bar.height
        spacing: 0
        visible: page.listing

        Item {
            id: belowTitle

            Layout.bottomMargin: Theme.small
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.preferredHeight: Theme.touch
            Layout.rightMargin: Theme.tiny
            visible: !page.wide
        }
        ResultTable {
            Layout.fillHeight: true
            Layout.fillWidth: true
            results: page.results
        }
        PageButtons {
            Layout.fillWidth: true
            count: page.results.pageCount
            current: page.results.pageNumber
            visible: count > 1

            onChosen: number => page.results.NextPage(number)
        }
    }
    RowLayout {
        anchors.fill: parent
        parent: page.wide ? besideTitle : belowTitle
        spacing: 0
        visible: page.listing

        DropDown {
            Layout.fillWidth: true
            Layout.rightMargin: Theme.tiny
            current: page.form.sortOrder.current
            objectName: "sortOrder"
            options: page.form.sortOrder.labels

            onChosen: index => page.search.SortBy(index)
        }
        IconButton {
            glyph: page.form.ascending ? "arrow_upward" : "arrow_downward"
            objectName: "direction"
            text: page.form.ascending ? qsTr("Ascending") : qsTr("Descending")

            onClicked: page.search.ReverseOrder()
        }
        IconButton {
            Accessible.checked: page.results.comparing
            glyph: "leaderboard"
            objectName: "highlight"
            text: qsTr("Highlight the best")
            tint: page.results.comparing ? Theme.accent : Theme.text

            onClicked: page.results.comparing ? page.results.SetNormalColors() : page.results.ComparePlayers()
        }
        IconButton {
            glyph: "view_column"
            objectName: "columns"
            text: qsTr("Columns")

            onClicked: page.table.OpenCloseTableViewOptions()
        }
    }
    // A text field that has the focus keeps these keys for itself.
    Shortcut {
        enabled: page.visible && page.listing && !page.table.optionsOpen
        sequence: "Space"

        onActivated: page.results.ComparePlayers()
    }
    Shortcut {
        enabled: page.visible && page.listing && !page.table.optionsOpen
        sequence: "M"

        onActivated: page.results.SetNormalColors()
    }
    Dialog {
        objectName: "tableOptions"
        open: page.table.optionsOpen
        padding: Theme.margin

        onDismissed: page.table.CloseTableViewOptionsAndRefreshTable()

        RowLayout {
            Label {
                Layout.fillWidth: true
                size: Theme.titleSize
                strong: true
                text: qsTr("Columns")
            }
            Chip {
                objectName: "all"
                text: qsTr("All")

                onClicked: page.table.SelectAllTableTogglesButton()
            }
            Chip {
                objectName: "none"
                text: qsTr("None")

                onClicked: page.table.DisableAllTableTogglesButton()
            }
            IconButton {
                glyph: "done"
                objectName: "done"
                text: qsTr("Done")
                tint: Theme.accent

                onClicked: page.table.CloseTableViewOptionsAndRefreshTable()
            }
        }
        ToggleChips {
            group: page.table
        }
    }
}
