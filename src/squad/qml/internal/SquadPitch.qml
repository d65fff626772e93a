pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Squad
import Tarnix.Ui

// The whole pitch, the own goal at the bottom, with the eleven starters.
Rectangle {
    id: board

    required property SquadBuilder squad
    // As wide as the room allows, yet never so wide that a name covers the player behind, such as the keeper.
    readonly property real tileWidth: PitchFit.TileWidth(squad.formation, Qt.size(field.width, field.height), Math.min(Theme.tile, field.width / 5.6, field.height / 8.5), Theme.chip * 0.75, Theme.small + nameProbe.implicitHeight, labelSpan)
    // A name is wider than a small token.
    readonly property real labelSpan: 1.3

    color: Theme.pitch
    radius: Theme.cardRadius

    // How far apart a drop keeps two tokens, in pitch units: the name's width across, the picture and the name up.
    Binding {
        property: "tokenSpan"
        target: board.squad
        value: field.width > 0 && field.height > 0 ? Qt.size(board.tileWidth * board.labelSpan / field.width * 100, (board.tileWidth + Theme.small + nameProbe.implicitHeight) / field.height * 100) : Qt.size(0, 0)
    }

    // A long press on the grass opens the squad's own menu.
    MouseArea {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        anchors.fill: parent
        pressAndHoldInterval: Theme.longPress

        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                board.squad.ShowContextMenu();
        }
        onPressAndHold: board.squad.ShowContextMenu()
    }
    Label {
        id: nameProbe

        size: Theme.tinySize
        strong: true
        // Japanese script draws taller lines.
        text: "Mあ"
        visible: false
    }
    Item {
        id: field

        anchors.fill: parent
        anchors.margins: Theme.small

        Rectangle {
            anchors.fill: parent
            border.color: Theme.pitchLine
            color: Theme.none
            radius: Theme.tiny
        }
        Rectangle {
            color: Theme.pitchLine
            height: Theme.hairline
            width: parent.width
            y: parent.height / 2
        }
        Rectangle {
            anchors.centerIn: parent
            border.color: Theme.pitchLine
            color: Theme.none
            height: width
            radius: width / 2
            width: parent.width * 0.27
        }
        Repeater {
            model: [0, 1]

            Rectangle {
                required property int modelData

                anchors.horizontalCenter: parent.horizontalCenter
                border.color: Theme.pitchLine
                color: Theme.none
                height: field.height * 0.14
                width: field.width * 0.58
                y: modelData === 0 ? 0 : field.height - height
            }
        }
        Repeater {
            model: board.squad.slotList

            PitchToken {
                held: board.squad.heldSlot === index
                labelSpan: board.labelSpan
                marked: board.squad.placementMode
                pitch: field
                squad: board.squad
                visible: !slot.substitute
                width: board.tileWidth
            }
        }
    }
}
