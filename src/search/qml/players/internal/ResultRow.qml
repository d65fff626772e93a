pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

Rectangle {
    id: row

    required property int index
    required property var result
    property real nameWidth
    property real cellWidth
    property real scrolled
    property bool named
    readonly property var card: result.card
    readonly property var values: Array.from(result.values)
    readonly property var lags: Array.from(result.lags)

    signal shortPress
    signal longPress

    component Note: Label {
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
        size: Theme.tinySize
        width: parent.width
        y: (parent.height + Theme.smallIcon) / 2
    }

    Accessible.name: card.name
    Accessible.role: Accessible.Button
    color: index % 2 === 1 ? Theme.panel : Theme.background
    height: Theme.row
    objectName: "row"

    Figure {
        height: row.height
        objectName: "overall"
        value: row.card.overall
        width: row.cellWidth
        x: row.nameWidth
    }
    Figure {
        height: row.height
        objectName: "potential"
        value: row.result.potential
        width: row.cellWidth
        x: row.nameWidth + width

        Note {
            text: qsTr("LVL %1").arg(row.result.levelCap)
        }
    }
    Repeater {
        model: row.values.length

        Figure {
            id: cell

            required property int index
            readonly property bool compared: index < row.lags.length
            readonly property int lag: row.lags[index] ?? 0

            color: !compared ? Theme.bands[band] : lag === 0 ? Theme.accent : Theme.secondary
            height: row.height
            objectName: "cell"
            strong: compared && lag === 0
            value: row.values[index] ?? 0
            width: row.cellWidth
            x: row.nameWidth + (index + 2) * width

            Note {
                color: Theme.worse
                text: cell.lag
                visible: cell.lag < 0
            }
        }
    }
    Rectangle {
        id: pinned

        color: row.color
        height: row.height
        width: row.nameWidth
        x: row.scrolled

        CardArt {
            id: art

            card: row.card
            height: Theme.touch
            width: Theme.touch
            x: Theme.small
            y: (row.height - height) / 2

            Icon {
                color: Theme.star
                name: "grade"
                objectName: "favourite"
                size: Theme.bodySize
                visible: row.result.favourite
            }
        }
        Label {
            objectName: "name"
            strong: true
            text: row.card.name
            visible: row.named
            width: ball.x - x - Theme.tiny
            x: position.x
            y: Theme.small
        }
        PositionBadge {
            id: position

            group: row.card.positionGroup
            objectName: "position"
            text: row.card.position
            x: art.x + art.width + Theme.tiny + (row.named ? Theme.tiny : 0)
            y: row.height / 2 + Theme.stroke
        }
        Label {
            color: Theme.secondary
            height: position.height
            size: Theme.tinySize
            text: row.result.playingStyle
            visible: row.named
            width: condition.x - x
            x: position.x + position.width + Theme.tiny
            y: position.y
        }
        Rectangle {
            id: ball

            color: Theme.bands[PlayerDisplay.PlayerBallColor(row.card.overall)]
            height: Theme.icon
            radius: height / 2
            width: height
            x: pinned.width - width - Theme.tiny
            y: Theme.tiny + Theme.stroke

            Label {
                anchors.centerIn: parent
                color: Theme.ink
                objectName: "rating"
                size: Theme.smallSize
                strong: true
                text: row.result.rating
            }
        }
        Label {
            id: condition

            color: Theme.conditions[PlayerDisplay.PlayerConditionColor(row.card.condition)]
            height: position.height
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallSize
            strong: true
            text: PlayerDisplay.PlayerCondition(row.card.condition)
            width: ball.width
            x: ball.x
            y: position.y + Theme.stroke
        }
        Rectangle {
            anchors.right: parent.right
            color: Theme.line
            height: row.height
            width: Theme.hairline
        }
    }
    LongPressArea {
        onLongPress: row.longPress()
        onShortPress: row.shortPress()
    }
}
