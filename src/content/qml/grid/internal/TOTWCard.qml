pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// One card of a `CardList`, as the delegate of any view: give it a width. A press opens it, a long press its menu.
Rectangle {
    id: root

    required property CardList cards
    required property int index
    required property var card
    // With the card's figures beside it, which need about `Theme.column` of width.
    property bool detailed: false
    readonly property real inset: detailed ? Theme.gap : 0

    color: detailed ? Theme.panel : Theme.none
    implicitHeight: detailed ? art.height + inset + Theme.touch + (card.radar.length > 0 ? Theme.column / 2 : 0) : art.height
    objectName: "card"
    radius: detailed ? Theme.panelRadius : Theme.cardRadius

    PlayerCard {
        id: art

        card: root.card.face
        width: root.detailed ? Theme.smallCard : root.width
        x: root.inset
        y: root.inset
    }
    LongPressArea {
        Accessible.name: root.card.face.name
        Accessible.role: Accessible.Button
        radius: root.radius

        onLongPress: root.cards.ShowContextMenu(root.index)
        onShortPress: root.cards.ShortPress(root.index)
    }
    Repeater {
        model: root.detailed ? 1 : 0

        CardDetails {
            card: root.card
            picture: Qt.rect(art.x, art.y, art.width, art.height)
            width: root.width

            onShortListed: root.cards.AddPlayerToShortList(root.index)
        }
    }
}
