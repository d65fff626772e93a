pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// The leagues on a globe: a league chosen turns the globe to its country, which lights up, and lists its clubs.
Item {
    id: page

    required property UXManager navigation
    required property GlobeLeaguesScreen globe
    readonly property bool wide: width > height

    AppBar {
        id: bar

        title: qsTr("Leagues")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    // The 3D view is made once the screen's first picture is out, so that the buttons come first.
    LazyLoader {
        id: sphere

        address: Qt.resolvedUrl("Globe.qml")
        afterFirstFrame: true
        // The camera fits the globe to the view's height: a view narrower than that would cut its sides.
        height: page.wide ? Math.min(page.height - bar.height, page.width / 2 / 1.1) : Math.min(page.width * 0.8, (page.height - bar.height) * 0.42)
        properties: ({
                "globe": page.globe
            })
        width: page.wide ? height * 1.1 : page.width
        y: page.wide ? bar.height + (page.height - bar.height - height) / 2 : bar.height
    }
    // The clubs are brought into sight once they come, after the flight, so that a quick second tap still lands where
    // it was aimed.
    Connections {
        function onChosenChanged() {
            view.following = view.clubsTop() > view.contentY + view.height * 0.6;
        }

        target: page.globe
    }
    // Only arriving clubs are followed: the clubs of the league before go at once with a choice, and following them
    // would move the leagues under a quick second tap.
    Connections {
        function onCountChanged() {
            if (page.globe.teams.count > 0)
                view.follow();
        }

        target: page.globe.teams
    }
    ScrollColumn {
        id: view

        // A league chosen low on a small screen brings its clubs into sight as they arrive, until the user scrolls.
        property bool following: false

        function clubsTop(): real {
            // Right under the leagues, where the clubs' panel lies once it shows.
            return leagueChips.mapToItem(view.contentItem, 0, leagueChips.height).y + view.spacing - Theme.small;
        }
        function follow() {
            if (following)
                contentY = Math.max(0, Math.min(clubsTop(), contentHeight - height));
        }

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: page.wide ? page.height - bar.height : page.height - sphere.y - sphere.height
        widest: Theme.readingWidth
        width: page.wide ? page.width - sphere.width : page.width

        onContentHeightChanged: {
            if (page.globe.teams.count > 0)
                follow();
        }
        onMovementStarted: following = false

        // Above the leagues and kept there, so that a choice moves none of them.
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "chooseLeague"
            text: qsTr("Choose a league")
            visible: !page.globe.leaguesUnreadable
            wrapMode: Text.WordWrap
        }
        // Every league in sight, wrapping onto as many lines as the width needs.
        Flow {
            id: leagueChips

            Layout.fillWidth: true
            objectName: "leagues"
            spacing: Theme.small

            Repeater {
                model: page.globe.leagues

                LeagueButton {
                    required property int index
                    required property string name
                    required emblem

                    chosen: page.globe.chosen === index
                    text: name

                    onClicked: page.globe.ShowLeague(index)
                }
            }
        }
        Panel {
            objectName: "clubs"
            spacing: Theme.tiny
            title: page.globe.chosenName
            visible: page.globe.chosen >= 0

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                visible: page.globe.listing && page.globe.teams.count === 0
            }
            Caption {
                Layout.fillWidth: true
                objectName: "noClubs"
                text: qsTr("No clubs in this league")
                visible: !page.globe.listing && page.globe.teams.count === 0
            }
            Repeater {
                model: page.globe.teams

                ClubButton {
                    Layout.fillWidth: true

                    onClicked: page.globe.ShowTeam(index)
                }
            }
        }
        Message {
            glyph: "error_outline"
            objectName: "leaguesUnreadable"
            text: qsTr("The list of leagues is damaged. Reinstalling the app brings it back.")
            title: qsTr("The leagues could not be read")
            visible: page.globe.leaguesUnreadable
        }
    }
}
