pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Managers
import Tarnix.Ui

// The zones of a custom formation, above the holder of the players that are not on them.
Item {
    id: board

    required property ManagerPitchFormationSearch pitch
    readonly property var icons: pitch.icons

    implicitHeight: holder.y + holder.height

    PitchMap {
        id: field

        height: Theme.column * 0.75
        width: board.width

        Repeater {
            model: board.pitch.zones

            Item {
                id: zone

                required property int index
                required property var modelData
                readonly property int occupants: board.pitch.occupants[index] ?? 0

                height: modelData.area.height * field.height
                objectName: "zone" + modelData.name
                width: modelData.area.width * field.width
                x: modelData.area.x * field.width
                y: modelData.area.y * field.height

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.stroke
                    border.color: zone.occupants > 0 ? Theme.accent : Theme.none
                    color: zone.occupants > 0 ? Theme.accentSoft : Theme.hover
                    radius: Theme.cardRadius
                }
                Label {
                    color: zone.occupants > 0 ? Theme.accent : Theme.text
                    size: Theme.smallSize
                    strong: true
                    text: zone.modelData.label + (zone.occupants > 0 ? " ×" + zone.occupants : "")
                    x: Theme.gap
                    y: Theme.small
                }
            }
        }
    }
    Rectangle {
        id: holder

        color: Theme.raised
        height: Theme.touch
        objectName: "holder"
        radius: height / 2
        width: board.width
        y: field.height + Theme.small

        Caption {
            anchors.fill: parent
            anchors.leftMargin: Theme.touch + Theme.tiny
            anchors.rightMargin: Theme.gap
            text: qsTr("Drag players onto the zones (%1 left)").arg(board.pitch.spare)
            wrapMode: Text.Wrap
        }
    }
    // A count as the model, so that an icon outlives its own moves.
    Repeater {
        model: board.icons.length

        PitchIconScript {
            required property int index
            readonly property var player: board.icons[index]

            area: field
            group: player.group
            label: player.label
            objectName: player.inHolder ? "spareIcon" : "placedIcon"
            x: player.inHolder ? 0 : player.place.x * field.width - width / 2
            y: player.inHolder ? holder.y : player.place.y * field.height - height / 2

            onDropped: board.pitch.DropIcon(index)
            onMoved: place => board.pitch.MoveIcon(index, place)
        }
    }
}
