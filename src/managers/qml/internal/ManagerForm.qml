pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Search
import Tarnix.Ui

ScrollColumn {
    id: view

    required property SearchManagerDatabase form

    signal nameEntered

    widest: Theme.pageWidth

    GridLayout {
        columnSpacing: Theme.gap
        columns: Math.min(2, Theme.columnsIn(view.columnWidth))
        rowSpacing: Theme.gap

        RowLayout {
            Layout.preferredWidth: 1
            spacing: Theme.tiny

            TextField {
                Layout.fillWidth: true
                glyph: "search"
                objectName: "nameField"
                placeholderText: qsTr("Manager or team name")
                text: view.form.name

                onAccepted: view.nameEntered()
                onTextEdited: view.form.name = text
            }
            IconButton {
                glyph: "arrow_forward"
                objectName: "nameSearch"
                text: qsTr("Search by name")
                tint: Theme.accent
                visible: view.form.name !== ""

                onClicked: view.nameEntered()
            }
        }
        SetChoice {
            Layout.preferredWidth: 1
            color: Theme.raised
            defensive: view.form.defensive

            onSwitched: defensive => view.form.defensive = defensive
        }
        Half {
            Panel {
                title: qsTr("Formation")

                // Three drop-downs in a row would cut their texts on a narrow phone.
                GridLayout {
                    id: shape

                    Layout.fillWidth: true
                    columnSpacing: Theme.small
                    columns: width < Theme.column ? 2 : 3
                    rowSpacing: Theme.small

                    ChoiceField {
                        Layout.columnSpan: shape.columns === 2 ? 2 : 1
                        choice: view.form.formation
                        objectName: "formation"
                        title: qsTr("Shape")
                    }
                    ChoiceField {
                        choice: view.form.strikers
                        objectName: "strikers"
                        title: qsTr("Strikers")
                        visible: !view.form.customFormation
                    }
                    ChoiceField {
                        choice: view.form.attackingMids
                        title: qsTr("Attacking mids")
                        visible: !view.form.customFormation
                    }
                }
                FormationPitch {
                    Layout.fillWidth: true
                    pitch: view.form.pitch
                    visible: view.form.customFormation
                }
            }
            Panel {
                title: qsTr("Tactics")

                GridLayout {
                    columnSpacing: Theme.small
                    columns: 2
                    rowSpacing: Theme.small

                    Repeater {
                        model: view.form.selectors

                        ChoiceField {
                            required property int index
                            required property TacticSelector modelData

                            Layout.columnSpan: index === 0 ? 2 : 1
                            choice: modelData
                            objectName: modelData.objectName
                            title: modelData.title
                        }
                    }
                }
            }
        }
        Half {
            Panel {
                title: qsTr("Team shape")

                RangeRows {
                    Layout.fillWidth: true
                    columns: 1
                    group: view.form.ranges
                }
            }
            Panel {
                padding: Theme.tiny
                spacing: 0

                SwitchRow {
                    glyph: "star_border"
                    objectName: "favouritesOnly"
                    on: view.form.favoritesOnly
                    text: qsTr("Favourites")

                    onSwitched: wanted => view.form.favoritesOnly = wanted
                }
                SwitchRow {
                    glyph: "groups"
                    objectName: "myTeamOnly"
                    on: view.form.myTeamOnly
                    text: qsTr("My Team")

                    onSwitched: wanted => view.form.myTeamOnly = wanted
                }
            }
        }
    }
}
