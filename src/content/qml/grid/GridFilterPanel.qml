pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

SidePanel {
    id: side

    required property OSASearchPlayerDatabaseScript filter

    fromRight: true
    open: filter.panel.open

    onAsked: wanted => filter.panel.SetOpen(wanted)

    ColumnLayout {
        anchors.fill: parent
        objectName: "gridFilters"
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            leadingGlyph: "close"
            leadingName: qsTr("Close")
            title: qsTr("Filters")

            onLeadingClicked: side.filter.panel.Hide()

            Chip {
                Layout.rightMargin: Theme.gap
                objectName: "defaults"
                text: qsTr("Defaults")

                onClicked: side.filter.DefaultsButton()
            }
        }
        ScrollColumn {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: Theme.small

            Chip {
                glyph: side.filter.pitchShown ? "expand_less" : "expand_more"
                objectName: "positionsButton"
                selected: side.filter.positionsNarrowed
                text: qsTr("Positions")

                onClicked: side.filter.pitchShown ? side.filter.HideAllSearchControls() : side.filter.ShowRegisteredPositionPitch()
            }
            GridLayout {
                columnSpacing: Theme.gap
                columns: 2
                visible: side.filter.pitchShown

                Caption {
                    text: qsTr("Main position")
                }
                Caption {
                    text: qsTr("Other positions")
                }
                Pitch {
                    objectName: "mainPositions"
                    toggles: side.filter.mainPositions

                    onPicked: position => side.filter.ToggleMainPosition(position)
                }
                Pitch {
                    objectName: "otherPositions"
                    toggles: side.filter.otherPositions

                    onPicked: position => side.filter.ToggleOtherPosition(position)
                }
            }
            Overline {
                Layout.topMargin: Theme.small
                text: qsTr("Ranges")
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.tiny

                Repeater {
                    model: side.filter.ranges.rows

                    Chip {
                        required property int index
                        required property string column
                        required property string label
                        required property bool narrowing

                        objectName: column
                        outline: index === side.filter.edited ? Theme.text : selected ? Theme.accent : Theme.line
                        selected: narrowing
                        text: label

                        onClicked: side.filter.SetRangeSlider(index)
                    }
                }
            }
        }
        Panel {
            Layout.margins: Theme.small
            color: Theme.raised
            spacing: 0
            visible: side.filter.edited >= 0

            // The edited range, which changes in place as the slider moves or another range is chosen.
            Repeater {
                model: GridRow {
                    first: Math.max(0, side.filter.edited)
                    source: side.filter.ranges.rows
                }

                ColumnLayout {
                    id: range

                    required property string label
                    required property int from
                    required property int to
                    required property int low
                    required property int high

                    Layout.fillWidth: true
                    spacing: 0

                    RowLayout {
                        Label {
                            Layout.fillWidth: true
                            strong: true
                            text: range.label
                        }
                        Label {
                            color: Theme.accent
                            objectName: "bounds"
                            strong: true
                            text: range.low + " – " + range.high
                        }
                    }
                    RangeSlider {
                        readonly property bool held: first.pressed || second.pressed

                        Accessible.name: range.label
                        Layout.fillWidth: true
                        from: range.from
                        high: range.high
                        low: range.low
                        objectName: "rangeSlider"
                        to: range.to

                        onAsked: (low, high) => side.filter.SetRangeValue(low, high)
                        onHeldChanged: if (!held) side.filter.EndSlide()
                    }
                }
            }
        }
    }

    component Pitch: PositionMap {
        required property var toggles

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        names: side.filter.positionNames
        picking: true
        proficiencies: toggles.map(on => on ? 2 : 0)
    }
}
