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
    // Goals for and against give way on a narrow screen; the difference stays.
    readonly property bool roomy: list.width >= Theme.column + Theme.tile + Theme.large
    readonly property var headings: ["#", qsTr("Team"), qsTr("P"), qsTr("W"), qsTr("D"), qsTr("L"), qsTr("GF"), qsTr("GA"), qsTr("GD"), qsTr("Pts")]

    AppBar {
        id: bar

        title: page.standings.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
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
        heading: true
        roomy: page.roomy
        width: parent.width
    }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: bar.height + headings.height
        bottomMargin: Theme.margin
        model: page.standings.rows
        objectName: "standingsList"

        delegate: StandingRow {
            required property var modelData
            required property int index

            cells: modelData.cells
            group: modelData.header
            highlighted: modelData.highlighted
            odd: modelData.odd
            roomy: page.roomy
            width: ListView.view.width

            onClicked: page.standings.SearchTeamButton(index)
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: page.requests.loading.shown
    }
}
