import QtQuick
import Tarnix.Squad
import Tarnix.Ui

// A starter on the pitch. A tap acts on the slot, three seconds or a right click open its menu, and a drag moves it
// over the zones; the clock of the long press runs on while it is dragged. Tab reaches it: Return taps it, the menu key
// opens its menu.
SlotToken {
    id: token

    required property SquadBuilder squad
    required property Item pitch
    required property int index

    // The pitch lies on its side: up the pitch runs to the right, across it downwards.
    property bool lying: false
    readonly property alias dragging: area.dragging
    readonly property real unitX: pitch.width / 100
    readonly property real unitY: pitch.height / 100
    // The centre of the picture as drawn, from the slot's place in pitch units.
    readonly property real centreX: lying ? slot.up * unitX : slot.across * unitX
    readonly property real centreY: lying ? slot.across * unitY : (100 - slot.up) * unitY

    Accessible.name: slot.filled ? slot.name : slot.role
    Accessible.role: Accessible.Button
    activeFocusOnTab: true
    // The name stays on the field, moved aside at a touchline.
    labelShift: {
        const label = nameBox;
        return Math.max((label - width) / 2 - x, Math.min(0, pitch.width - x - (label + width) / 2));
    }
    // No wider than the room that the pitch laid out for the name, which keeps it whole wherever it can.
    nameBox: PitchFit.NameBox(shownName, nameFont(nameSize), labelRoom, Theme.hairline)
    // Its own type, smaller where the name needs it to be whole in its room.
    nameSize: fittingSize
    objectName: "pitchSlot" + index
    x: Math.max(0, Math.min(pitch.width - width, centreX - width / 2))
    y: Math.max(0, Math.min(pitch.height - height, centreY - width / 2))
    z: area.dragging ? 1 : 0

    MouseArea {
        id: area

        property bool dragging: false
        property bool opened: false
        property point start

        acceptedButtons: Qt.LeftButton | Qt.RightButton
        anchors.fill: parent
        preventStealing: true

        onCanceled: {
            clock.stop();
            dragging = false;
        }
        onPositionChanged: mouse => {
            const place = mapToItem(token.pitch, mouse.x, mouse.y);
            if (!dragging && token.slot.draggable && Math.hypot(mouse.x - start.x, mouse.y - start.y) > Qt.styleHints.startDragDistance) {
                dragging = true;
            }
            if (dragging) {
                if (token.lying)
                    token.squad.DragTo(token.index, place.y / token.unitY, place.x / token.unitX);
                else
                    token.squad.DragTo(token.index, place.x / token.unitX, 100 - place.y / token.unitY);
            }
        }
        onPressed: mouse => {
            opened = mouse.button === Qt.RightButton;
            if (opened) {
                token.squad.Hold(token.index);
                return;
            }
            start = Qt.point(mouse.x, mouse.y);
            dragging = false;
            clock.restart();
        }
        onReleased: {
            clock.stop();
            if (dragging) {
                token.squad.EndDrag(token.index);
            } else if (!opened) {
                token.squad.Click(token.index);
            }
            dragging = false;
        }

        Timer {
            id: clock

            interval: 3000

            onTriggered: {
                area.opened = true;
                token.squad.Hold(token.index);
            }
        }
    }
    Rectangle {
        color: Theme.pressed
        height: width
        radius: Theme.cardRadius
        visible: token.activeFocus
        width: token.width
    }
    Keys.onMenuPressed: squad.Hold(index)
    Keys.onReturnPressed: squad.Click(index)
}
