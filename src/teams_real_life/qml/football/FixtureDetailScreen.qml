pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// One match: the score under both clubs, and its events, statistics and line-ups.
Item {
    id: page

    required property UXManager navigation
    required property FixtureInfoController detail
    // The tabs' order on screen, by the controller's view numbers.
    readonly property var views: [3, 1, 2]

    AppBar {
        id: bar

        title: qsTr("Match")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: bar.height
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            ClubName {
                alignment: Text.AlignRight
                objectName: "homeName"
                text: page.detail.homeName
            }
            Label {
                color: Theme.accent
                objectName: "score"
                size: Theme.displaySize
                strong: true
                text: page.detail.score
            }
            ClubName {
                alignment: Text.AlignLeft
                objectName: "awayName"
                text: page.detail.awayName
            }
        }
        Segmented {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
            current: page.views.indexOf(page.detail.screen)
            names: ["events", "statistics", "lineups"]
            objectName: "tabs"
            options: [qsTr("Events"), qsTr("Statistics"), qsTr("Line-ups")]

            onChosen: index => page.detail.ShowView(page.views[index])
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            MatchEvents {
                anchors.fill: parent
                loading: page.detail.loading.shown
                rows: page.detail.events.rows
                visible: page.detail.screen === 3 && !page.detail.events.failure.failed
            }
            MatchStatistics {
                anchors.fill: parent
                loading: page.detail.loading.shown
                awayName: page.detail.awayName
                homeName: page.detail.homeName
                rows: page.detail.statistics.rows
                visible: page.detail.screen === 1 && !page.detail.statistics.failure.failed
            }
            MatchLineups {
                anchors.fill: parent
                loading: page.detail.loading.shown
                away: page.detail.lineups.away
                awayName: page.detail.awayName
                home: page.detail.lineups.home
                homeName: page.detail.homeName
                visible: page.detail.screen === 2 && !page.detail.lineups.failure.failed
            }
            RequestFailed {
                readonly property FixtureDetailView view: page.detail.screen === 1 ? page.detail.statistics : page.detail.screen === 2 ? page.detail.lineups : page.detail.events

                anchors.centerIn: parent
                compact: parent.height < 3 * Theme.tile
                failure: view.failure
                title: page.detail.screen === 1 ? qsTr("The statistics could not be loaded") : page.detail.screen === 2 ? qsTr("The line-ups could not be loaded") : qsTr("The events could not be loaded")
                visible: view.failure.failed && !page.detail.loading.shown
                width: Math.min(parent.width - 2 * Theme.margin, Theme.column)
            }
            Spinner {
                anchors.centerIn: parent
                objectName: "loading"
                visible: page.detail.loading.shown
            }
        }
    }
    // A club's name on up to two lines. Only its width is set, so that a layout's height never cuts it to one line.
    component ClubName: Item {
        property alias alignment: name.horizontalAlignment
        property alias text: name.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // The lines laid out at the width given, not those of an earlier width.
        implicitHeight: name.contentHeight

        Label {
            id: name

            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 2
            objectName: "name"
            size: Theme.sectionSize
            strong: true
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
}
