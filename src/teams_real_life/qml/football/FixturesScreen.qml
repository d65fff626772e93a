pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// A club's or a league's matches, earliest first, as many to a row as the width holds.
Item {
    id: page

    required property UXManager navigation
    required property FixtureFocusScreen fixtures
    required property RLFixtureRequests requests
    readonly property FixtureCategoryGrid grid: fixtures.grid
    readonly property real cellWidth: (list.width - 2 * Theme.margin - (grid.cellsPerRow - 1) * Theme.gap) / grid.cellsPerRow
    readonly property bool loading: fixtures.loading.shown
    readonly property bool failed: fixtures.failure.failed

    Binding {
        property: "cellsPerRow"
        target: page.grid
        value: Math.max(1, Theme.columnsIn(list.width - 2 * Theme.margin))
    }
    AppBar {
        id: bar

        title: qsTr("Real-life Football")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: bar.height
        bottomMargin: Theme.margin
        model: page.grid
        objectName: "fixtureList"
        reuseItems: true
        spacing: Theme.gap
        visible: !page.failed

        GarbageAtRest {
            id: garbage

            list: list
        }
        Connections {
            function onRowsReplaced() {
                list.positionViewAtBeginning();
                garbage.settled();
            }

            target: page.grid
        }

        delegate: ColumnLayout {
            id: row

            required property string header
            required property RecordRows cells

            spacing: 0
            width: ListView.view.width

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.small
                objectName: "fixturesHeader"
                size: Theme.sectionSize
                strong: true
                text: row.header
                visible: row.header !== ""
            }
            Row {
                Layout.leftMargin: Theme.margin
                spacing: Theme.gap
                visible: row.header === ""

                Repeater {
                    model: row.header === "" ? row.cells : null

                    FixtureCell {
                        width: page.cellWidth

                        onClicked: page.fixtures.ShowFixtureInfo(cellIndex)
                    }
                }
            }
        }
    }
    Message {
        anchors.centerIn: parent
        glyph: "event_busy"
        text: qsTr("The club plays no match in these weeks.")
        title: qsTr("No matches")
        visible: page.grid.matchCount === 0 && !page.failed && !page.loading
        width: Math.min(parent.width - 2 * Theme.margin, Theme.column)
    }
    RequestFailed {
        anchors.centerIn: parent
        failure: page.fixtures.failure
        title: qsTr("The matches could not be loaded")
        visible: page.failed && !page.loading
        width: Math.min(parent.width - 2 * Theme.margin, Theme.column)
    }
    Spinner {
        anchors.centerIn: parent
        objectName: "loading"
        visible: page.loading
    }
}
