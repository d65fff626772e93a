import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: page

    required property UXManager navigation
    required property FocusedPlayerScript player
    required property CardNames names
    required property AppSettings appSettings
    readonly property PlayerPotentials card: player.card
    property color glow: Theme.cards[card.face.theme]

    Behavior on glow {
        ColorAnimation {
            duration: Theme.fade
        }
    }

    Connections {
        function onRefreshed() {
            view.scrollToTop();
            header.spin();
            fadeIn.restart();
            levelCap.clear();
        }

        target: page.player
    }
    // The card's colour fades from the top as the screen scrolls.
    Rectangle {
        height: Theme.column
        opacity: 1 - Math.min(1, view.contentY / height)
        width: parent.width

        gradient: Gradient {
            GradientStop {
                color: page.glow
                position: 0
            }
            GradientStop {
                color: Theme.background
                position: 1
            }
        }
    }
    AppBar {
        id: bar

        title: page.card.face.name
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            Accessible.checked: page.player.favourite
            glyph: page.player.favourite ? "favorite" : "favorite_border"
            objectName: "favourite"
            text: qsTr("Favourite")
            tint: page.player.favourite ? Theme.accent : Theme.text

            onClicked: page.player.FavoritesPlayerToggle(!page.player.favourite)
        }
        IconButton {
            glyph: "query_stats"
            objectName: "seasonControl"
            text: qsTr("Season")
            visible: page.player.offersSeasonStats

            onClicked: page.player.ShowSeasonStats()
        }
        IconButton {
            glyph: "compare_arrows"
            objectName: "compare"
            text: qsTr("Compare")

            onClicked: page.player.ComparePlayer()
        }
        IconButton {
            glyph: "more_vert"
            objectName: "menu"
            text: qsTr("More")

            onClicked: page.player.ShowContextMenuForButtons()
        }
    }
    ScrollColumn {
        id: view

        readonly property int columns: Math.min(3, Theme.columnsIn(columnWidth))
        readonly property real cell: (columnWidth - (columns - 1) * Theme.gap) / columns

        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "playerView"
        widest: Theme.pageWidth

        // One, two or three columns; with two, the details go below the training.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(first.height, abilities.y + abilities.height, details.y + details.height)

            ColumnLayout {
                id: first

                spacing: Theme.gap
                width: view.cell

                PlayerHeader {
                    id: header

                    card: page.card
                    clubOffered: page.player.offersClub
                    names: page.names

                    onClubClicked: page.player.ShowTeamInfo()
                }
                TrainingPanel {
                    card: page.card
                    names: page.names

                    options: [
                        Chip {
                            glyph: "groups"
                            objectName: "teamPlaystyle"
                            selected: page.card.figures.tps !== page.card.neutralTps
                            text: page.card.figures.tps
                            Accessible.name: qsTr("Team playstyle %1").arg(text)

                            onClicked: page.card.ToggleTPSBoost(!selected)
                        },
                        TextField {
                            id: levelCap

                            inputMethodHints: Qt.ImhDigitsOnly
                            maximumLength: 4
                            objectName: "levelCap"
                            placeholderText: qsTr("Cap 1/%1").arg(page.card.figures.levelCap)
                            width: Theme.tile + Theme.large

                            onEditingFinished: {
                                page.card.SetCustomLevelCap(text);
                                clear();
                            }
                        },
                        IconButton {
                            bottomInset: topInset
                            glyph: "trending_up"
                            objectName: "potential"
                            outline: Theme.line
                            text: qsTr("Growth by level")
                            topInset: (Theme.touch - Theme.chip) / 2
                            visible: !page.player.potentialShown

                            onClicked: page.player.ShowPlayerPotentialButton()
                        },
                        RowLayout {
                            spacing: Theme.small
                            visible: page.player.potentialShown
                            width: view.cell - 2 * Theme.gap

                            Label {
                                Layout.preferredWidth: Theme.touch + Theme.small
                                objectName: "potentialLevel"
                                strong: true
                                text: "lvl " + page.player.growth.level
                            }
                            Slider {
                                Accessible.name: qsTr("Growth level")
                                Layout.fillWidth: true
                                enabled: page.player.growth.maxLevel > 0
                                from: 1
                                objectName: "potentialSlider"
                                shown: page.player.growth.level
                                to: Math.max(1, page.player.growth.maxLevel)

                                onAsked: value => page.player.growth.OnSliderValueChange(Math.floor(value))
                            }
                        },
                        Slider {
                            Accessible.name: qsTr("Team playstyle %1").arg(shown)
                            from: page.card.lowestTps
                            objectName: "tpsSlider"
                            shown: page.card.figures.tps
                            to: page.card.highestTps
                            visible: shown !== page.card.neutralTps || pressed
                            width: view.cell - 2 * Theme.gap

                            onAsked: value => page.card.UpdateTPSStats(Math.round(value))
                        }
                    ]
                }
                RowLayout {
                    spacing: Theme.gap

                    Panel {
                        padding: Theme.small
                        visible: page.appSettings.charts

                        RadarChart {
                            Layout.fillWidth: true
                            Layout.preferredHeight: positions.implicitHeight
                            objectName: "radar"
                            values: page.card.figures.radar
                        }
                    }
                    Panel {
                        padding: Theme.small

                        PositionMap {
                            id: positions

                            Layout.fillWidth: true
                            marked: page.card.figures.position
                            names: page.names.positions
                            overalls: page.card.figures.overalls
                            proficiencies: page.card.profile.proficiencies
                        }
                    }
                }
                Caption {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Potential %1 · Cost %2").arg(page.card.profile.potential).arg(page.card.profile.cost)
                }
            }
            AbilityPanels {
                id: abilities

                card: page.card
                colouredNames: !page.appSettings.alternativeStyle
                names: page.names
                overrides: page.player.potentialShown ? page.player.growth.values : []
                width: view.cell
                x: view.columns > 1 ? width + Theme.gap : 0
                y: view.columns > 1 ? 0 : first.height + Theme.gap

                NumberAnimation on opacity {
                    id: fadeIn

                    duration: Theme.slide
                    from: 0
                    to: 1
                }
            }
            DetailPanels {
                id: details

                charts: page.appSettings.charts
                names: page.names
                player: page.player
                width: view.cell
                x: view.columns > 2 ? 2 * (width + Theme.gap) : 0
                y: [abilities.y + abilities.height + Theme.gap, first.height + Theme.gap, 0][view.columns - 1]
            }
        }
    }
}
