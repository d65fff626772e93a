import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// One slot of the eleven: its position, and the player's face, name, overall and condition. A free slot shows its
// position alone.
Item {
    id: slot

    required property string label
    required property int group
    required property bool filled
    required property var card
    required property int arrow

    signal shortPress
    signal longPress

    Accessible.name: filled ? card.name : label
    Accessible.role: Accessible.Button
    height: badge.height + face.height + name.height + Theme.stroke
    objectName: filled ? "slot" : "freeSlot"

    Rectangle {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.positions[slot.group]
        height: position.implicitHeight + Theme.stroke
        radius: Theme.tiny
        width: Math.min(slot.width, position.implicitWidth + Theme.small)

        Label {
            id: position

            anchors.centerIn: parent
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            lineHeight: lineCount > 1 ? 0.85 : 1
            objectName: "position"
            size: Theme.tinySize
            strong: true
            text: slot.label
        }
    }
    Rectangle {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        border.color: slot.filled ? Theme.positions[slot.group] : Theme.pitchLine
        border.width: Theme.stroke
        color: slot.filled ? Theme.raised : Theme.none
        height: width
        radius: width / 2
        width: Theme.chip
        y: badge.height + Theme.stroke

        Icon {
            anchors.centerIn: parent
            color: Theme.secondary
            name: "person"
            opacity: slot.filled ? 1 : Theme.dimmed
            size: Theme.smallIcon
            visible: !picture.ready
        }
        WebPicture {
            id: picture

            anchors.fill: parent
            anchors.margins: Theme.stroke
            crop: true
            radius: width / 2
            source: slot.filled ? slot.card.face : ""
        }
        Rectangle {
            anchors.left: parent.right
            anchors.leftMargin: -Theme.small
            color: Theme.ink
            height: Theme.smallIcon
            radius: Theme.tiny
            visible: slot.filled
            width: overall.implicitWidth + Theme.tiny
            y: parent.height - height

            Label {
                id: overall

                anchors.centerIn: parent
                color: Theme.bands[PlayerDisplay.StatColor(slot.filled ? slot.card.overall : 0)]
                objectName: "overall"
                size: Theme.tinySize
                strong: true
                text: slot.filled ? slot.card.overall : ""
            }
        }
        ConditionArrow {
            anchors.right: parent.left
            anchors.rightMargin: -Theme.tiny
            arrow: slot.filled ? slot.arrow : 2
            size: Theme.bodySize
            visible: slot.filled
            y: parent.height - height
        }
    }
    // A long name, as Japanese ones often are, takes a second line before it is cut.
    FittedName {
        id: name

        anchors.top: face.bottom
        fullSize: Theme.tinySize
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.9
        name: slot.filled ? slot.card.name : ""
        objectName: "name"
        strong: true
        width: slot.width
        wrapMode: Text.Wrap
    }
    LongPressArea {
        enabled: slot.filled

        onLongPress: slot.longPress()
        onShortPress: slot.shortPress()
    }
}
