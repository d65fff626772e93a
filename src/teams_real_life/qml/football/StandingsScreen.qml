pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// A competition's table by groups, with the club it was opened from highlighted.
Item {
    id: page

    required property UXManager navigation
    required property StandingsFocusScreen standings
    required property RLFixtureRequests requests
    // No wider than a reading column, so that a club's figures stay beside its name.
    readonly property real tableWidth: Math.min(width, Theme.readingWidth)
    // All ten columns on every width: the figures narrow down to what two digits and a sign need, the team takes the rest.
    readonly property real figureWidth: Math.min(Theme.large + Theme.small, Math.max(Theme.large - Theme.tiny, (tableWidth - 2 * Theme.margin - Theme.tile - Theme.large - Theme.small) / 9))
    readonly property var headings: ["#", qsTr("Team"), qsTr("P"), qsTr("W"), qsTr("D"), qsTr("L"), qsTr("GF"), qsTr("GA"), qsTr("GD"), qsTr("Pts")]
    readonly property bool loading: requests.loading.shown
    readonly property bool failed: standings.failure.failed

    AppBar {
        id: bar

        title: page.failed ? qsTr("League Standings") : page.standings.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            enabled: !page.failed
            glyph: "event_note"
            objectName: "leagueFixtures"
            text: qsTr("League fixtures")

            onClicked: page.standings.ShowLeagueFixtures()
        }
    }
    // The column headings stay in place while the table scrolls.
    StandingRow {
        id: headings

        anchors.top: bar.bottom
        cells: page.headings
        figureWidth: page.figureWidth
        heading: true
        visible: !page.failed
        width: page.tableWidth
        x: (parent.width - width) / 2
    }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: bar.height + headings.height
        bottomMargin: Theme.margin
        model: page.standings.rows
        objectName: "standingsList"
        visible: !page.failed

        delegate: StandingRow {
            required property int index
            required property bool header
            required highlighted
            required odd
            required plain
            required property string position
            required property string team
            required property string played
            required property string won
            required property string drawn
            required property string lost
            required property string goalsFor
            required property string goalsAgainst
            required property string goalDifference
            required property string points

            cells: [position, team, played, won, drawn, lost, goalsFor, goalsAgainst, goalDifference, points]
            figureWidth: page.figureWidth
            group: header
            width: page.tableWidth
            x: (ListView.view.width - width) / 2

            onClicked: page.standings.SearchTeamButton(index)
        }
    }
    RequestFailed {
        anchors.centerIn: parent
        failure: page.standings.failure
        title: qsTr("The table could not be loaded")
        visible: page.failed && !page.loading
        width: Math.min(parent.width - 2 * Theme.margin, Theme.column)
    }
    Spinner {
        anchors.centerIn: parent
        objectName: "loading"
        visible: page.loading
    }
}
