pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Squad
import Tarnix.Ui

// The whole pitch with the eleven starters: the own goal at the bottom, or at the left on a pitch wider than tall.
Rectangle {
    id: board

    required property SquadBuilder squad
    // Clearly wider than tall, the pitch lies on its side: the team attacks to the right, its left touchline at the
    // top. A room nearly square, as upright on a small phone, keeps it upright in every language.
    readonly property bool lying: width > height * 1.3
    // The formation's places as drawn, in fractions across and down the field.
    readonly property var places: {
        if (!lying)
            return squad.formation;
        const drawn = [];
        for (let i = 0; i < squad.formation.length; ++i)
            drawn.push(Qt.point(1 - squad.formation[i].y, squad.formation[i].x));
        return drawn;
    }
    // As wide as the room allows, as the bench on a tablet, yet never so wide that a name covers the player behind,
    // such as the keeper.
    readonly property real tileWidth: PitchFit.TileWidth(places, Qt.size(field.width, field.height), lying ? Math.min(Theme.smallCard, field.width / 8.5, field.height / 5.6) : Math.min(Theme.smallCard, field.width / 5.6, field.height / 8.5), Theme.chip * 0.75, Theme.small + nameProbe.implicitHeight, labelSpan)
    // A name is wider than a small token.
    readonly property real labelSpan: 1.3

    color: Theme.pitch
    radius: Theme.cardRadius

    // How far apart a drop keeps two tokens, in pitch units: the name's width and the picture with the name, as drawn.
    Binding {
        property: "tokenSpan"
        target: board.squad
        value: {
            if (field.width <= 0 || field.height <= 0)
                return Qt.size(0, 0);
            const wide = board.tileWidth * board.labelSpan;
            const tall = board.tileWidth + Theme.small + nameProbe.implicitHeight;
            return board.lying ? Qt.size(tall / field.height * 100, wide / field.width * 100) : Qt.size(wide / field.width * 100, tall / field.height * 100);
        }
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
            height: board.lying ? parent.height : Theme.hairline
            width: board.lying ? Theme.hairline : parent.width
            x: board.lying ? parent.width / 2 : 0
            y: board.lying ? 0 : parent.height / 2
        }
        Rectangle {
            anchors.centerIn: parent
            border.color: Theme.pitchLine
            color: Theme.none
            height: width
            radius: width / 2
            width: (board.lying ? parent.height : parent.width) * 0.27
        }
        Repeater {
            model: [0, 1]

            Rectangle {
                required property int modelData

                border.color: Theme.pitchLine
                color: Theme.none
                height: board.lying ? field.height * 0.58 : field.height * 0.14
                width: board.lying ? field.width * 0.14 : field.width * 0.58
                x: board.lying ? (modelData === 0 ? 0 : field.width - width) : (field.width - width) / 2
                y: board.lying ? (field.height - height) / 2 : (modelData === 0 ? 0 : field.height - height)
            }
        }
        Repeater {
            model: board.squad.slotList

            PitchToken {
                held: board.squad.heldSlot === index
                lying: board.lying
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
