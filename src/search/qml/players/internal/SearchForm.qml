pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

ColumnLayout {
    id: page

    required property SearchPlayerDatabaseScript form
    required property PlayerSearch search

    spacing: 0

    onVisibleChanged: name.clear()

    ScrollColumn {
        id: column

        Layout.fillHeight: true
        Layout.fillWidth: true
        spacing: Theme.small
        widest: 2 * Theme.column + 4 * Theme.large

        RowLayout {
            spacing: Theme.small

            TextField {
                id: name

                Layout.fillWidth: true
                glyph: "search"
                objectName: "nameSearch"
                placeholderText: qsTr("Search by name")

                onAccepted: page.search.NameSearch(text)
            }
            DropDown {
                Layout.preferredWidth: Theme.tile + Theme.touch
                current: page.form.nameSubject.current
                objectName: "subject"
                options: page.form.nameSubject.labels

                onChosen: index => page.form.nameSubject.Choose(index)
            }
        }
        Flickable {
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentWidth: lists.width
            flickableDirection: Flickable.HorizontalFlick
            implicitHeight: lists.height

            Row {
                id: lists

                spacing: Theme.small

                Repeater {
                    model: [
                        [qsTr("Favourites"), () => page.search.StringBuilderForFavoritesButtons()],
                        [qsTr("Legends"), () => page.search.ShowLegendPlayers()],
                        [qsTr("Iconic moments"), () => page.search.ShowIconicMomentPlayers()],
                        [qsTr("Epic cards"), () => page.search.ShowEpicPlayers()],
                        [qsTr("Latest data pack"), () => page.search.ShowDataPackTwoChanges()],
                        [qsTr("Earlier data pack"), () => page.search.ShowDataPackThreeChanges()]
                    ]

                    Chip {
                        required property var modelData

                        text: modelData[0]

                        onClicked: modelData[1]()
                    }
                }
            }
        }
        FilterMenu {
            count: page.form.mainPositions.chosen.length
            glyph: "place"
            objectName: "mainPosition"
            text: qsTr("Main position")
            view: column

            PositionPitch {
                group: page.form.mainPositions
            }
        }
        FilterMenu {
            count: page.form.abilities.narrowed
            glyph: "tune"
            objectName: "abilities"
            text: qsTr("Abilities")
            view: column

            RangeRows {
                group: page.form.abilities
            }
        }
        FilterMenu {
            count: page.form.teamPlaystyles.narrowed
            glyph: "groups"
            text: qsTr("Team playstyles")
            view: column

            RangeRows {
                group: page.form.teamPlaystyles
            }
        }
        CardFilterMenus {
            form: page.form
            view: column
        }
        Panel {
            RowLayout {
                spacing: Theme.small

                ChoiceField {
                    choice: page.form.lowestCondition
                    title: qsTr("Condition")
                }
                ChoiceField {
                    choice: page.form.foot
                    title: qsTr("Stronger Foot")
                }
            }
        }
        Panel {
            padding: Theme.tiny
            spacing: 0
            title: qsTr("Only among")

            SwitchRow {
                glyph: "shield"
                objectName: "myPlayersSwitch"
                on: page.form.searchMyPlayersSwitch
                text: qsTr("My Team")

                onSwitched: wanted => page.form.searchMyPlayersSwitch = wanted
            }
            SwitchRow {
                glyph: "favorite"
                objectName: "favouritesSwitch"
                on: page.form.favoritesSwitch
                text: qsTr("Favourites")

                onSwitched: wanted => page.form.favoritesSwitch = wanted
            }
            SwitchRow {
                glyph: "track_changes"
                objectName: "transferTargetSwitch"
                on: page.form.transferTargetSwitch
                text: qsTr("Transfer targets")

                onSwitched: wanted => page.form.transferTargetSwitch = wanted
            }
        }
    }
    FormButtons {
        Layout.maximumWidth: column.columnWidth

        onDefaultsWanted: {
            name.clear();
            page.form.DefaultsButton(true);
        }
        onSearchWanted: page.search.StringBuilderForButtons()
    }
}
