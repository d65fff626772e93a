pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// All that follows the abilities.
ColumnLayout {
    id: panels

    required property FocusedPlayerScript player
    required property CardNames names
    required property bool charts
    readonly property PlayerPotentials card: player.card
    readonly property var letters: Array.from([0, 1, 2, 3, 4], code => PlayerDisplay.PlayerCondition(code))

    spacing: Theme.gap

    Panel {
        spacing: 0
        title: qsTr("Characteristics")

        Repeater {
            model: 4

            StatRow {
                required property int index

                band: panels.card.profile.traitBands[index]
                highest: panels.card.profile.traitHighest[index]
                name: panels.names.traits[index]
                value: panels.card.profile.traits[index]
            }
        }
        InspireMarks {
            Layout.topMargin: Theme.small
            card: panels.card
            names: panels.names
        }
    }
    Panel {
        title: qsTr("Skills")

        SkillList {
            card: panels.card
        }
    }
    Panel {
        spacing: 0
        title: qsTr("Team playstyles")

        Repeater {
            model: 5

            StatRow {
                required property int index

                name: panels.names.groups[10 + index]
                objectName: "playstyle" + index
                value: panels.card.figures.playstyles[index]
            }
        }
    }
    Panel {
        objectName: "conditionCharts"
        title: qsTr("Condition")
        visible: panels.charts

        Caption {
            text: qsTr("Chances in the next match")
        }
        StackedBar {
            colors: Theme.conditions
            names: panels.letters
            objectName: "chances"
            percentages: panels.player.chances
            texts: panels.player.chanceTexts
        }
        Caption {
            Layout.topMargin: Theme.small
            text: qsTr("Past weeks")
        }
        LineChart {
            Layout.fillWidth: true
            levels: panels.letters
            objectName: "conditionHistory"
            values: panels.player.conditionHistory
        }
    }
    Panel {
        objectName: "history"
        title: qsTr("Data packs")
        visible: panels.player.history.length > 0 || panels.player.previousPackText !== ""

        Flow {
            Layout.fillWidth: true
            spacing: Theme.tiny

            Repeater {
                model: panels.player.history.length

                Chip {
                    required property int index
                    readonly property var entry: panels.player.history[index] ?? {}

                    selected: entry.selected ?? false
                    text: (entry.label ?? "") + (entry.overall > 0 ? " · " + entry.overall : "")
                    objectName: "version" + index
                    tint: entry.overall > 0 ? Theme.bands[PlayerDisplay.StatColor(entry.overall)] : selected ? Theme.accent : Theme.text

                    onClicked: panels.player.ShowPlayer(index)
                }
            }
        }
        RowLayout {
            DropDown {
                Layout.fillWidth: true
                objectName: "compareHistory"
                options: panels.player.historyComparisons
                visible: options.length > 1

                onChosen: index => panels.player.PlayerHistoryDropdownSelected(index)
            }
            Chip {
                glyph: "compare_arrows"
                objectName: "comparePrevious"
                text: panels.player.previousPackText
                visible: text !== ""

                onClicked: panels.player.CompareDatapackButton()
            }
        }
    }
    Panel {
        padding: Theme.tiny
        spacing: 0

        LinkRow {
            glyph: "style"
            objectName: "otherVersions"
            text: qsTr("Other versions")
            visible: panels.player.offersOtherVersions

            onClicked: panels.player.ShowOtherVersions()
        }
        LinkRow {
            glyph: "photo"
            objectName: "iconicMoment"
            text: qsTr("Iconic moment")
            visible: panels.player.offersIconicMoment

            onClicked: panels.player.ShowIconicMoment()
        }
        LinkRow {
            glyph: "style"
            objectName: "viewCard"
            text: qsTr("View Card")

            onClicked: panels.player.ShowPlayerCardForButtons()
        }
        LinkRow {
            glyph: "checkroom"
            objectName: "kits"
            text: qsTr("Kits")
            visible: panels.player.offersKits

            onClicked: panels.player.ShowKit()
        }
        ListRow {
            glyph: "playlist_add"
            text: qsTr("Add player to shortlist")
            visible: panels.player.offersShortlist

            onClicked: panels.player.AddFocusedPlayerToShortlist()
        }
        ListRow {
            glyph: "add_circle_outline"
            objectName: "addToSquad"
            text: qsTr("Add to squad")
            visible: panels.player.offersSquad

            onClicked: panels.player.AddPlayerToSquad()
        }
        LinkRow {
            glyph: "public"
            outside: true
            text: qsTr("Open on the web")

            onClicked: panels.player.OpenWebPage()
        }
    }
}
