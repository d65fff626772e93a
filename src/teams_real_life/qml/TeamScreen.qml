pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// One club: its manager, its eleven in the club's formation, then its reserves, icons and featured players.
Item {
    id: page

    required property UXManager navigation
    required property TeamFocusedScreen team
    required property TeamInfoContextMenu teamMenu

    Connections {
        function onFocused() {
            view.scrollToTop();
        }

        target: page.team
    }
    AppBar {
        id: bar

        title: page.team.name
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        Spinner {
            objectName: "loading"
            size: Theme.icon
            visible: page.team.loading
        }
        IconButton {
            glyph: "more_vert"
            objectName: "menu"
            text: qsTr("More")
            visible: page.team.menuOffered

            onClicked: page.team.ShowTeamMenu()
        }
    }
    ScrollColumn {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height
        widest: Theme.pageWidth

        GridLayout {
            columnSpacing: Theme.gap
            columns: Math.min(2, Theme.columnsIn(view.columnWidth))
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: Theme.gap

                Pressable {
                    Layout.fillWidth: true
                    fill: Theme.panel
                    objectName: "manager"
                    padding: Theme.gap
                    radius: Theme.panelRadius
                    text: page.team.managerName

                    contentItem: RowLayout {
                        spacing: Theme.gap

                        ManagerFace {
                            objectName: "managerFace"
                            size: Theme.tile
                            source: page.team.managerFace
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.tiny

                            Overline {
                                Layout.fillWidth: true
                                text: qsTr("Manager")
                            }
                            Label {
                                Layout.fillWidth: true
                                objectName: "managerName"
                                size: Theme.sectionSize
                                strong: true
                                text: page.team.managerName
                            }
                        }
                        Icon {
                            color: Theme.secondary
                            name: "chevron_right"
                        }
                    }

                    onClicked: page.team.ShowManager()
                }
                // Side by side while both texts fit, else one above the other.
                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: Theme.small
                    columns: 2 * Math.max(fixtures.implicitWidth, standings.implicitWidth) + Theme.small <= width ? 2 : 1
                    rowSpacing: Theme.small
                    visible: page.teamMenu.realLifeOffered

                    Button {
                        id: fixtures

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        objectName: "fixtures"
                        primary: false
                        text: qsTr("Fixtures")

                        onClicked: page.teamMenu.FixturesButton()
                    }
                    Button {
                        id: standings

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        objectName: "standings"
                        primary: false
                        text: qsTr("League Standings")

                        onClicked: page.teamMenu.StandingsButton()
                    }
                }
                Panel {
                    objectName: "eleven"
                    title: qsTr("Starting eleven")

                    StartingEleven {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.round(heightApart(Math.max(Theme.column * 1.3, Math.min(view.columnWidth * 1.1, Theme.readingWidth))))
                        team: page.team
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: Theme.gap

                PlayerSection {
                    empty: qsTr("No reserves")
                    list: TeamFocusedScreen.Reserves
                    objectName: "reserves"
                    players: page.team.reserves
                    team: page.team
                    title: qsTr("Reserves")
                }
                PlayerSection {
                    empty: qsTr("No icons")
                    list: TeamFocusedScreen.Icons
                    objectName: "icons"
                    players: page.team.icons
                    team: page.team
                    title: qsTr("Icons")
                }
                PlayerSection {
                    empty: qsTr("No featured players")
                    list: TeamFocusedScreen.Featured
                    objectName: "featured"
                    players: page.team.featured
                    team: page.team
                    title: qsTr("Featured players")
                }
            }
        }
    }
}
