pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tarnix.Squad
import Tarnix.Ui

// The whole pitch with the eleven starters: the own goal at the bottom, or at the left on a pitch wider than tall.
Rectangle {
    id: board

    required property SquadBuilder squad
    // On a window wider than tall, the pitch lies on its side: the team attacks to the right, its left touchline at the
    // top. The window decides, not the pitch's own room, which the texts around it change from one language to another.
    readonly property bool lying: Window.width > Window.height
    // The places that size the tokens, in fractions across and down the field as drawn. They are taken again at each
    // change of the starters while no token is held, and at the drop: a held token moves with no copy of them and no
    // token changes its size under the finger.
    property var fitPlaces: []
    // The spots that the manager's formation gives the starters, drawn alike, also once a saved squad is back. They
    // bound the tokens' size and set the height of an upright pitch, so that neither a drop, which keeps clear of every
    // token and name as drawn, nor a reload changes them.
    property var spotPlaces: []
    property int drags: 0
    // Under the picture, what hangs below it of the row of the overall and the role, then the name's first line; a long
    // name takes a second.
    readonly property real below: overallProbe.implicitHeight - Theme.tiny + Theme.hairline + nameProbe.implicitHeight
    // That row at its widest, as the tokens lay it out.
    readonly property real figuresWidth: overallProbe.implicitWidth + Theme.tiny + Theme.hairline + roleProbe.implicitWidth
    // Each starter's name on one line and the least room of it on two, in the largest type, and its least room on
    // one line, in the least type, in the order of the formation.
    property var nameWidths: []
    property var nameRooms: []
    property var lineRooms: []
    // The narrowest a token gets, with its face still readable.
    readonly property real narrowest: Theme.chip * 0.75
    // As wide as the room allows, as the bench on a tablet, yet never so wide that a name covers the player behind,
    // such as the keeper.
    readonly property real widest: lying ? Math.min(Theme.smallCard, field.width / 8.5, field.height / 5.6) : Math.min(Theme.smallCard, field.width / 5.6, field.height / 8.5)
    // The narrowest a token gets to keep the names whole, as on a small phone on its side, where the pitch's height is
    // fixed.
    readonly property real smallest: Theme.chip * 0.6
    // The starters as drawn now: the tokens' width and each name's lines and room. A drop keeps clear of them, by a gap.
    readonly property pitchDrawing drawing: PitchFit.Starters(fitPlaces, spotPlaces, Qt.size(field.width, field.height), widest, narrowest, smallest, below, nameProbe.implicitHeight, Qt.rect(-figuresWidth / 2, -Theme.tiny, figuresWidth, overallProbe.implicitHeight), Theme.small, nameWidths, nameRooms, lineRooms)
    readonly property bool wrapNames: drawing.lines > 1
    readonly property real labelSpan: drawing.span
    readonly property real tileWidth: drawing.tile
    readonly property var labelRooms: drawing.rooms
    // The most height that the screen gives an upright pitch, so that the eleven are seen at once.
    required property real room
    // The least height of an upright pitch at which the formation's tokens stand apart, up to the screen's room, in
    // which a crowded formation's tokens shrink or their names take fewer lines. On its side the pitch takes the
    // window's height.
    readonly property real leastHeight: lying || field.width <= 0 ? 0 : PitchFit.LeastHeight(spotPlaces, field.width, Math.min(room, 4 * field.width) - 2 * field.anchors.margins, narrowest, below, nameProbe.implicitHeight, figuresWidth, nameRooms) + 2 * field.anchors.margins
    color: Theme.pitch

    onDragsChanged: refit()
    onLyingChanged: refit()
    radius: Theme.cardRadius

    Binding {
        property: "pitchDrawing"
        target: board.squad
        value: board.drawing
    }
    Binding {
        property: "pitchLying"
        target: board.squad
        value: board.lying
    }

    // Each starter's name on one line and on two; they change with the names, never with the places.
    function measureNames() {
        const widths = [];
        const rooms = [];
        const oneLine = [];
        for (let i = 0; i < board.squad.starterCount; ++i) {
            widths.push((tokens.itemAt(i)?.largestWidth ?? 0) + Theme.hairline);
            rooms.push((tokens.itemAt(i)?.largestLeast ?? 0) + Theme.hairline);
            oneLine.push((tokens.itemAt(i)?.leastWidth ?? 0) + Theme.hairline);
        }
        const changed = (now, before) => now.length !== before.length || now.some((width, i) => width !== before[i]);
        if (changed(widths, nameWidths))
            nameWidths = widths;
        if (changed(rooms, nameRooms))
            nameRooms = rooms;
        if (changed(oneLine, lineRooms))
            lineRooms = oneLine;
    }
    function refit() {
        if (drags !== 0)
            return;
        fitPlaces = squad.Drawn(lying);
        spotPlaces = squad.DrawnSpots(lying);
    }

    Component.onCompleted: refit()

    Connections {
        function onStartersChanged() {
            board.refit();
        }

        target: board.squad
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
    Figure {
        id: overallProbe

        size: Theme.tinySize
        value: 99
        visible: false
        width: implicitWidth
    }
    // A role of three letters.
    PositionBadge {
        id: roleProbe

        text: "DMF"
        visible: false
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
            id: tokens

            model: board.squad.slotList

            onItemAdded: board.measureNames()

            PitchToken {
                held: board.squad.heldSlot === index
                lying: board.lying
                labelRoom: board.labelRooms[index] ?? board.labelSpan * board.tileWidth
                labelSpan: board.labelSpan
                nameLines: board.wrapNames ? 2 : 1
                figuresBelow: true
                figuresShift: board.drawing.rowShifts[index] ?? 0
                marked: board.squad.placementMode
                pitch: field
                squad: board.squad
                visible: !slot.substitute
                width: board.tileWidth

                onDraggingChanged: board.drags += dragging ? 1 : -1
                onLargestLeastChanged: board.measureNames()
                onLargestWidthChanged: board.measureNames()
                onLeastWidthChanged: board.measureNames()
            }
        }
    }
}
