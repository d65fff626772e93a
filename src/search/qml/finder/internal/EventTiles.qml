pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.Search
import Tarnix.Ui

GridLayout {
    id: grid

    required property HiddenGemFinder finder
    readonly property var chosen: finder.events.chosen

    columnSpacing: Theme.small
    columns: 3 * Theme.columnsIn(width)
    rowSpacing: Theme.small

    Repeater {
        model: grid.finder.events.labels

        Pressable {
            id: tile

            required property int index
            required property string modelData
            readonly property bool selected: grid.chosen.includes(index)

            Accessible.checked: selected
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            fill: selected ? Theme.accentSoft : Theme.raised
            objectName: "event"
            outline: selected ? Theme.accent : Theme.none
            padding: Theme.tiny
            text: modelData

            contentItem: ColumnLayout {
                spacing: Theme.tiny

                WebPicture {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch + Theme.tiny
                    crop: true
                    radius: Theme.small
                    source: grid.finder.EventPicture(tile.index)

                    Icon {
                        anchors.centerIn: parent
                        color: Theme.secondary
                        name: "emoji_events"
                        z: -1
                    }
                    Icon {
                        anchors.margins: Theme.tiny
                        anchors.right: parent.right
                        anchors.top: parent.top
                        color: Theme.accent
                        name: "check_circle"
                        visible: tile.selected
                    }
                }
                Label {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 2
                    size: Theme.smallSize
                    text: tile.text
                    wrapMode: Text.WordWrap
                }
            }

            onClicked: grid.finder.events.Toggle(index)
        }
    }
}
