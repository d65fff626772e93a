import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: screen

    required property UXManager navigation
    required property HiddenGemFinder finder
    required property HiddenGemFinderUI form

    ColumnLayout {
        anchors.fill: parent
        enabled: !screen.finder.searching
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: qsTr("Hidden Gems")

            onLeadingClicked: screen.navigation.BackButton()
        }
        ScrollColumn {
            id: column

            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: Theme.small
            widest: 2 * Theme.column + 4 * Theme.large

            Caption {
                Layout.bottomMargin: Theme.tiny
                Layout.fillWidth: true
                text: qsTr("Finds the players who can reach your ability targets with their progression points.")
                wrapMode: Text.Wrap
            }
            FilterMenu {
                count: screen.form.abilities.narrowed
                glyph: "track_changes"
                objectName: "abilities"
                text: qsTr("Ability targets")
                view: column

                RangeRows {
                    group: screen.form.abilities
                    lowOnly: true
                }
            }
            Panel {
                GridLayout {
                    columnSpacing: Theme.small
                    columns: 2
                    rowSpacing: Theme.small

                    ChoiceField {
                        choice: screen.form.autoAllocate
                        objectName: "autoAllocate"
                        title: qsTr("Remaining points")
                    }
                    ChoiceField {
                        choice: screen.form.sortOrder
                        objectName: "sortOrder"
                        title: qsTr("Sort by")
                    }
                    ChoiceField {
                        choice: screen.form.position
                        title: qsTr("Main position")
                    }
                    ChoiceField {
                        choice: screen.form.foot
                        title: qsTr("Stronger Foot")
                    }
                }
                SwitchRow {
                    horizontalPadding: Theme.tiny
                    objectName: "tps"
                    on: screen.form.tpsValue === 100
                    text: qsTr("Team playstyle proficiency: %1").arg(screen.form.tpsValue)

                    onSwitched: screen.form.ChangeTPS()
                }
            }
            Panel {
                title: qsTr("Events")
                visible: screen.finder.events.labels.length > 0

                EventTiles {
                    finder: screen.finder
                }
            }
            CardFilterMenus {
                form: screen.form
                view: column
            }
        }
        FormButtons {
            Layout.maximumWidth: column.columnWidth

            onDefaultsWanted: screen.finder.DefaultsButton()
            onSearchWanted: screen.finder.Search()
        }
    }
    FinderProgress {
        finder: screen.finder
    }
}
