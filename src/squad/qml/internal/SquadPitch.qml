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
    // As wide as the room allows, as the bench on a tablet, yet never so wide that a name covers the player behind, such as the keeper. A name
    // may be up to twice as wide as its token and take two lines, and takes what its two lines need; where the tokens
    // would then get as narrow as they may, it gets narrower, then the tokens get smaller still, and only then it
    // keeps to one line, twice as wide as its token or at last a third wider, in smaller type where it must be, never
    // less wide than the whole name in the least type, and the tokens get as small as they may for it.
    readonly property real widest: lying ? Math.min(Theme.smallCard, field.width / 8.5, field.height / 5.6) : Math.min(Theme.smallCard, field.width / 5.6, field.height / 8.5)
    // The narrowest a token gets to keep the names whole, as on a small phone on its side, where the pitch's height is
    // fixed.
    readonly property real smallest: Theme.chip * 0.6
    // The ways to write the names, widest first: how many times as wide as its token a name may be, on how many lines,
    // and how narrow the tokens may get for it.
    readonly property var ways: [Qt.vector3d(2, 2, narrowest), Qt.vector3d(1.6, 2, narrowest), Qt.vector3d(1.3, 2, narrowest), Qt.vector3d(1.3, 2, smallest), Qt.vector3d(2, 1, narrowest), Qt.vector3d(1.6, 1, narrowest), Qt.vector3d(1.3, 1, narrowest), Qt.vector3d(1.3, 1, smallest)]
    // The first of them at which the tokens need not be narrower than it allows.
    // Where none is, as for players dropped close together at another size, the first at which the tokens keep apart
    // with their names giving way across.
    readonly property var nameFit: {
        for (const giveWay of [false, true]) {
            for (const way of ways) {
                // A pixel below the narrowest is the answer when none fits.
                const tile = fit(way.x, way.y > 1 ? nameProbe.implicitHeight : 0, way.z, giveWay);
                if (tile >= way.z || (giveWay && way === ways[ways.length - 1]))
                    return {"span": way.x, "lines": way.y, "tile": Math.max(tile, way.z)};
            }
        }
    }
    readonly property bool wrapNames: nameFit.lines > 1
    readonly property real labelSpan: nameFit.span
    readonly property real tileWidth: nameFit.tile
    // The least room of each name, on the lines that the names are written on.
    readonly property var leastRooms: wrapNames ? nameRooms : lineRooms
    // Each starter's name room: the span's, or more where his neighbours leave it, a gap apart.
    readonly property var labelRooms: PitchFit.LabelRooms(fitPlaces, Qt.size(field.width, field.height), tileWidth, below, wrapNames ? nameProbe.implicitHeight : 0, nameWidths, labelSpan * tileWidth, figuresWidth, leastRooms, Theme.small)
    // The least height of an upright pitch at which the narrowest tokens on the formation's spots, their names written
    // the last way on two lines, each as wide as the longest needs, stand apart: a screen too short for it scrolls. On
    // its side the pitch takes the window's height.
    readonly property real leastHeight: {
        if (lying || field.width <= 0)
            return 0;
        const last = ways.filter(way => way.y > 1).pop();
        const label = Qt.size(Math.max(last.x * narrowest, figuresWidth, ...nameRooms), below + nameProbe.implicitHeight);
        return PitchFit.FieldHeight(spotPlaces, field.width, 0, Qt.size(narrowest, narrowest), 0, 4 * field.width, label) + 2 * field.anchors.margins;
    }

    color: Theme.pitch

    onDragsChanged: refit()
    onLyingChanged: refit()
    radius: Theme.cardRadius

    // The starters as drawn now, which a drop keeps clear of, by a gap.
    Binding {
        property: "pitchDrawing"
        target: board.squad
        value: PitchFit.Drawing(Qt.size(field.width, field.height), board.tileWidth, board.below, board.wrapNames ? nameProbe.implicitHeight : 0, board.nameWidths, board.leastRooms, board.figuresWidth, board.labelRooms, board.labelSpan * board.tileWidth, Theme.small)
    }
    Binding {
        property: "pitchLying"
        target: board.squad
        value: board.lying
    }

    function fit(span: real, secondLine: real, floor: real, giveWay: bool): real {
        return PitchFit.TileWidth(fitPlaces, Qt.size(field.width, field.height), widest, floor - 1, below, span, secondLine, nameWidths, figuresWidth, secondLine > 0 ? nameRooms : lineRooms, spotPlaces, giveWay);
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
