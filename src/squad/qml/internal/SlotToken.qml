import QtQuick
import Tarnix.Ui

// What a slot shows: the player's picture, overall and name over the slot's role, or the role alone while empty.
Item {
    id: token

    required property var slot
    property bool marked: false
    property bool held: false
    // How many times the token's width its name may take, centred under it.
    property real labelSpan: 1

    implicitHeight: art.height + name.anchors.topMargin + name.height
    implicitWidth: Theme.tile

    Rectangle {
        id: art

        objectName: "art"
        border.color: token.held ? Theme.accent : token.slot.filled ? Theme.none : Theme.line
        border.width: token.held ? Theme.stroke : Theme.hairline
        color: token.slot.filled ? Theme.none : Theme.shade
        height: width
        radius: Theme.cardRadius
        width: token.width

        CardArt {
            anchors.fill: parent
            anchors.margins: token.held ? Theme.stroke : 0
            card: token.slot
            radius: Theme.cardRadius - Theme.tiny
            visible: token.slot.filled
        }
        Icon {
            anchors.centerIn: parent
            color: Theme.secondary
            name: "add"
            visible: !token.slot.filled
        }
        SelectionPulse {
            visible: token.marked
        }
        Rectangle {
            color: Theme.shade
            height: overall.implicitHeight
            radius: Theme.tiny
            visible: token.slot.filled
            width: overall.implicitWidth + Theme.small
            x: Theme.tiny
            y: Theme.tiny

            Figure {
                id: overall

                anchors.centerIn: parent
                objectName: "overall"
                size: Theme.smallSize
                value: token.slot.overall
                width: implicitWidth
            }
        }
        PositionBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            group: token.slot.roleGroup
            objectName: "role"
            text: token.slot.role
        }
    }
    Label {
        id: name

        anchors.top: art.bottom
        anchors.topMargin: Theme.small
        horizontalAlignment: Text.AlignHCenter
        objectName: "name"
        size: Theme.tinySize
        strong: true
        text: token.slot.filled ? token.slot.name : token.slot.substitute ? token.slot.secondLabel : ""
        textFormat: Text.PlainText
        width: token.width * token.labelSpan
        x: (token.width - width) / 2
    }
}
