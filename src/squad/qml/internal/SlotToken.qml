import QtQuick
import Tarnix.Ui

// What a slot shows: the player's picture, overall and name over the slot's role, or the role alone while empty.
Item {
    id: token

    required property var slot
    property bool marked: false
    property bool held: false
    // How many times the token's width its name may take at most, centred under it, and how far it moves aside to stay
    // on the pitch.
    property real labelSpan: 1
    // The room of the name, which may be its own rather than the span's.
    property real labelRoom: width * labelSpan
    property real labelShift: 0
    property int nameLines: 2
    // The overall and the role stand in a row on the picture's bottom edge, over the shirt, so that nothing covers the
    // face; else they lie over its top corner and its bottom edge.
    property bool figuresBelow: false
    // How far that row moves aside, where it would meet a neighbour's.
    property real figuresShift: 0
    // The name on one line; a wider one than its room takes two where it may, broken between its words.
    readonly property real nameWidth: PitchFit.LineWidth(nameMetrics.text, nameMetrics.font)
    // The least room of the name on two lines, and the room that it is given: as wide as the name, at most its room,
    // yet on two lines no narrower than they need; a pixel more, so that rounding never wraps a name that fits.
    readonly property real nameLeast: PitchFit.NameRoom(nameMetrics.text, nameMetrics.font, 2)
    property real nameBox: Math.min(nameWidth, nameLines > 1 ? Math.max(labelRoom, nameLeast) : labelRoom) + Theme.hairline
    // The size of the name's type, which a row of tokens sets alike for all.
    property int nameSize: Theme.tinySize
    // The player's name, or what an empty substitute's slot reads.
    readonly property string shownName: token.slot.filled ? token.slot.name : token.slot.substitute ? token.slot.secondLabel : ""
    // The largest type, down to the least, in which the name keeps within its room.
    readonly property int fittingSize: PitchFit.FittingSize(nameMetrics.text, nameFont(Theme.tinySize), nameLines, labelRoom - Theme.hairline, Theme.tinySize, Theme.leastSize)
    // The name as a pitch lays it out, whatever size its type is drawn in: on one line and the least room of it on two
    // in the largest type, and on one line in the least.
    readonly property real largestWidth: PitchFit.LineWidth(nameMetrics.text, nameFont(Theme.tinySize))
    readonly property real largestLeast: PitchFit.NameRoom(nameMetrics.text, nameFont(Theme.tinySize), 2)
    readonly property real leastWidth: PitchFit.LineWidth(nameMetrics.text, nameFont(Theme.leastSize))

    function nameFont(size: int): font {
        return Qt.font({
            "family": Theme.family,
            "pixelSize": size,
            "weight": Font.Bold
        });
    }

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
        // In the top corner, over the hair rather than the face, and as large as the token allows; or under the
        // picture, left of the role.
        Rectangle {
            id: overallBox

            color: Theme.shade
            height: token.figuresBelow ? role.height : overall.implicitHeight
            objectName: "overallBox"
            radius: Theme.tiny
            visible: token.slot.filled
            width: overall.implicitWidth + Theme.tiny
            x: token.figuresBelow ? (art.width - width - Theme.hairline - role.width) / 2 + token.figuresShift : Theme.hairline
            y: token.figuresBelow ? role.y : Theme.hairline

            Figure {
                id: overall

                anchors.centerIn: parent
                objectName: "overall"
                size: token.figuresBelow ? Theme.tinySize : Math.round(Math.max(Theme.tinySize, Math.min(Theme.smallSize, art.width / 4)))
                value: token.slot.overall
                width: implicitWidth
            }
        }
        PositionBadge {
            id: role

            group: token.slot.roleGroup
            height: token.figuresBelow ? overall.implicitHeight : implicitHeight
            objectName: "role"
            text: token.slot.role
            x: token.figuresBelow && token.slot.filled ? overallBox.x + overallBox.width + Theme.hairline : (art.width - width) / 2
            y: token.figuresBelow ? art.height - Theme.tiny : art.height - height / 2
        }
    }
    Label {
        id: name

        anchors.top: art.bottom
        anchors.topMargin: token.figuresBelow ? role.height - Theme.tiny + Theme.hairline : Theme.small
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1
        maximumLineCount: token.nameLines
        objectName: "name"
        size: token.nameSize
        strong: true
        // A long name breaks between its words, or where its script allows, never inside a Latin word.
        text: PitchFit.NameLines(nameMetrics.text, nameMetrics.font, width, token.nameLines)
        textFormat: Text.PlainText
        width: token.nameBox
        x: (token.width - width) / 2 + token.labelShift
    }
    TextMetrics {
        id: nameMetrics

        // The name's own font, set apart from the name as laid out, which its room changes.
        font.family: Theme.family
        font.pixelSize: token.nameSize
        font.weight: Font.Bold
        text: token.shownName
    }
}
