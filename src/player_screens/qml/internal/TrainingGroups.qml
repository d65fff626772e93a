pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// A tile per group, and the slider of the one that is open.
ColumnLayout {
    id: groups

    required property PlayerPotentials card
    required property CardNames names
    property color tint: Theme.accent
    readonly property var glyphs: ["sports_soccer", "call_split", "gesture", "bolt", "directions_run", "height", "security", "looks_one", "looks_two", "looks_3", "all_inclusive", "redo", "fast_forward", "north_east", "open_in_full"]
    readonly property var increments: card.figures.increments
    readonly property int held: increments[card.openGroup] ?? 0

    spacing: Theme.tiny

    GridLayout {
        columnSpacing: Theme.tiny
        columns: 5
        rowSpacing: Theme.tiny

        Repeater {
            model: groups.card.groupCount

            Pressable {
                id: tile

                required property int index
                readonly property int count: groups.increments[index]

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                fill: count > 0 ? Qt.alpha(groups.tint, 0.16) : Theme.raised
                objectName: "group" + index
                outline: groups.card.openGroup === index ? groups.tint : Theme.none
                radius: Theme.small
                text: groups.names.groups[index]

                onClicked: groups.card.ShowSlider(index)

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.tiny

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        color: tile.count > 0 ? groups.tint : Theme.secondary
                        name: groups.glyphs[tile.index]
                        size: Theme.smallIcon
                    }
                    Label {
                        size: Theme.sectionSize
                        strong: true
                        text: tile.count
                        visible: tile.count > 0
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: 0
        visible: groups.card.openGroup >= 0

        Label {
            Layout.preferredWidth: Theme.tile + Theme.margin
            size: Theme.smallSize
            strong: true
            text: groups.names.groups[groups.card.openGroup] ?? ""
            wrapMode: Text.Wrap
        }
        IconButton {
            glyph: "remove"
            text: qsTr("Fewer")

            onClicked: groups.card.SetGroup(groups.card.openGroup, groups.held - 1)
        }
        Slider {
            Layout.fillWidth: true
            objectName: "groupSlider"
            shown: groups.held
            tint: groups.tint
            to: groups.card.figures.mostIncrements

            onAsked: value => groups.card.SetGroup(groups.card.openGroup, Math.round(value))
        }
        IconButton {
            glyph: "add"
            objectName: "more"
            text: qsTr("More")

            onClicked: groups.card.SetGroup(groups.card.openGroup, groups.held + 1)
        }
    }
}
