pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// One card of a `CardList`, as the delegate of any view: give it a width. A press opens it, a long press its menu.
CardFields {
    id: root

    required property CardList cards
    required entry
    required name
    required overall
    required position
    required condition
    required stars
    required theme
    required face
    required background
    required foreground
    required playingStyle
    required levelCap
    required potential
    required foot
    required details
    required price
    required proficiencies
    required emblems
    required progression
    required radar
    required keyStat0
    required keyStat1
    required keyStat2
    required keyStat3
    required keyStat4
    required keyStat5
    required keyStatName0
    required keyStatName1
    required keyStatName2
    required keyStatName3
    required keyStatName4
    required keyStatName5
    // With the card's figures beside it, which need about `Theme.column` of width.
    property bool detailed: false
    readonly property real inset: detailed ? Theme.gap : 0
    readonly property bool charted: radar.length > 0

    implicitHeight: detailed ? art.height + inset + Theme.touch + (charted ? Theme.column / 2 : 0) : art.height
    objectName: "card"

    Rectangle {
        id: panel

        anchors.fill: parent
        color: root.detailed ? Theme.panel : Theme.none
        radius: root.detailed ? Theme.panelRadius : Theme.cardRadius
    }
    PlayerCard {
        id: art

        background: root.background
        condition: root.condition
        face: root.face
        foreground: root.foreground
        name: root.name
        overall: root.overall
        position: root.position
        stars: root.stars
        theme: root.theme
        width: root.detailed ? Theme.smallCard : root.width
        x: root.inset
        y: root.inset
    }
    LongPressArea {
        Accessible.name: root.name
        Accessible.role: Accessible.Button
        radius: panel.radius

        onLongPress: root.cards.ShowContextMenu(root.entry)
        onShortPress: root.cards.ShortPress(root.entry)
    }
    Repeater {
        model: root.detailed ? 1 : 0

        CardDetails {
            card: root
            charted: root.charted
            picture: Qt.rect(art.x, art.y, art.width, art.height)
            positionNames: root.cards.positionNames
            width: root.width

            onShortListed: root.cards.AddPlayerToShortList(root.entry)
        }
    }
}
