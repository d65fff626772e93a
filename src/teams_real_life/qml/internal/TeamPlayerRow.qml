import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A player of the club: his card's face, name and position, overall and condition.
Rectangle {
    id: row

    required property var card
    required property int arrow

    signal shortPress
    signal longPress

    Accessible.name: card.name
    Accessible.role: Accessible.Button
    color: Theme.raised
    implicitHeight: Theme.row
    objectName: "playerRow"
    radius: Theme.cardRadius

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.small
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        CardArt {
            Layout.preferredHeight: Theme.touch
            Layout.preferredWidth: Theme.touch
            card: row.card
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.stroke

            FittedName {
                Layout.fillWidth: true
                objectName: "name"
                strong: true
                name: row.card.name
            }
            PositionBadge {
                group: row.card.positionGroup
                objectName: "position"
                text: row.card.position
                visible: text !== ""
            }
        }
        ConditionArrow {
            arrow: row.arrow
        }
        Figure {
            objectName: "overall"
            value: row.card.overall
        }
    }
    LongPressArea {
        radius: row.radius

        onLongPress: row.longPress()
        onShortPress: row.shortPress()
    }
}
