pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

Rectangle {
    id: row

    required property int index
    required property string name
    required property int overall
    required property string position
    required property int positionGroup
    required property int condition
    required property int theme
    required property string face
    required property string background
    required property string playingStyle
    required property bool favourite
    required property int rating
    required property int potential
    required property int levelCap
    // One for each column shown, and while the rows are compared, how far each lies below the best of its column.
    required property var values
    required property var lags
    property real nameWidth
    property real cellWidth
    property real scrolled
    property bool named

    signal shortPress
    signal longPress

    component Note: Label {
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
        size: Theme.tinySize
        width: parent.width
        y: (parent.height + Theme.smallIcon) / 2
    }

    Accessible.name: name
    Accessible.role: Accessible.Button
    color: index % 2 === 1 ? Theme.panel : Theme.background
    height: Theme.row
    objectName: "row"

    Figure {
        height: row.height
        objectName: "overall"
        value: row.overall
        width: row.cellWidth
        x: row.nameWidth
    }
    Figure {
        height: row.height
        objectName: "potential"
        value: row.potential
        width: row.cellWidth
        x: row.nameWidth + width

        Note {
            text: qsTr("LVL %1").arg(row.levelCap)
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

            background: row.background
            face: row.face
            height: Theme.touch
            theme: row.theme
            width: Theme.touch
            x: Theme.small
            y: (row.height - height) / 2

            Icon {
                color: Theme.star
                name: "grade"
                objectName: "favourite"
                size: Theme.bodySize
                visible: row.favourite
            }
        }
        Label {
            objectName: "name"
            strong: true
            text: row.name
            visible: row.named
            width: ball.x - x - Theme.tiny
            x: badge.x
            y: Theme.small
        }
        PositionBadge {
            id: badge

            group: row.positionGroup
            objectName: "position"
            text: row.position
            x: art.x + art.width + Theme.tiny + (row.named ? Theme.tiny : 0)
            y: row.height / 2 + Theme.stroke
        }
        Label {
            color: Theme.secondary
            height: badge.height
            size: Theme.tinySize
            text: row.playingStyle
            visible: row.named
            width: conditionLabel.x - x
            x: badge.x + badge.width + Theme.tiny
            y: badge.y
        }
        Rectangle {
            id: ball

            color: Theme.bands[PlayerDisplay.PlayerBallColor(row.overall)]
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
                text: row.rating
            }
        }
        Label {
            id: conditionLabel

            color: Theme.conditions[PlayerDisplay.PlayerConditionColor(row.condition)]
            height: badge.height
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallSize
            strong: true
            text: PlayerDisplay.PlayerCondition(row.condition)
            width: ball.width
            x: ball.x
            y: badge.y + Theme.stroke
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
