pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

SidePanel {
    id: side

    required property OSASearchPlayerDatabaseScript filter
    readonly property var ranges: filter.ranges
    readonly property var edited: ranges[Math.max(0, filter.edited)]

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
                    model: side.ranges.length

                    Chip {
                        required property int index

                        objectName: side.ranges[index].column
                        outline: index === side.filter.edited ? Theme.text : selected ? Theme.accent : Theme.line
                        selected: side.ranges[index].narrowed
                        text: side.ranges[index].name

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

            RowLayout {
                Label {
                    Layout.fillWidth: true
                    strong: true
                    text: side.edited.name
                }
                Label {
                    color: Theme.accent
                    objectName: "bounds"
                    strong: true
                    text: side.edited.minValue + " – " + side.edited.maxValue
                }
            }
            RangeSlider {
                readonly property bool held: first.pressed || second.pressed

                Accessible.name: side.edited.name
                Layout.fillWidth: true
                from: side.edited.minRange
                high: side.edited.maxValue
                low: side.edited.minValue
                objectName: "rangeSlider"
                to: side.edited.maxRange

                onAsked: (low, high) => side.filter.SetRangeValue(low, high)
                onHeldChanged: if (!held) side.filter.EndSlide()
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
