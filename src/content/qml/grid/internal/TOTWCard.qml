pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// One card of a `CardList`, as the delegate of any view: give it a width. A press opens it, a long press its menu.
Rectangle {
    id: root

    required property CardList cards
    // Its place in `cards`.
    required property int entry
    required property string name
    required property int overall
    required property string position
    required property int condition
    required property int stars
    required property int theme
    required property string face
    required property string background
    required property string foreground
    required property string playingStyle
    required property string levelCap
    required property int potential
    required property string foot
    required property string details
    required property string price
    required property var proficiencies
    required property var emblems
    required property string progression
    required property var radar
    required property int keyStat0
    required property int keyStat1
    required property int keyStat2
    required property int keyStat3
    required property int keyStat4
    required property int keyStat5
    required property string keyStatName0
    required property string keyStatName1
    required property string keyStatName2
    required property string keyStatName3
    required property string keyStatName4
    required property string keyStatName5
    // With the card's figures beside it, which need about `Theme.column` of width.
    property bool detailed: false
    readonly property real inset: detailed ? Theme.gap : 0
    readonly property bool charted: radar.length > 0

    color: detailed ? Theme.panel : Theme.none
    implicitHeight: detailed ? art.height + inset + Theme.touch + (charted ? Theme.column / 2 : 0) : art.height
    objectName: "card"
    radius: detailed ? Theme.panelRadius : Theme.cardRadius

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
        radius: root.radius

        onLongPress: root.cards.ShowContextMenu(root.entry)
        onShortPress: root.cards.ShortPress(root.entry)
    }
    Repeater {
        model: root.detailed ? 1 : 0

        CardDetails {
            charted: root.charted
            details: root.details
            emblems: root.emblems
            foot: root.foot
            keyStat0: root.keyStat0
            keyStat1: root.keyStat1
            keyStat2: root.keyStat2
            keyStat3: root.keyStat3
            keyStat4: root.keyStat4
            keyStat5: root.keyStat5
            keyStatName0: root.keyStatName0
            keyStatName1: root.keyStatName1
            keyStatName2: root.keyStatName2
            keyStatName3: root.keyStatName3
            keyStatName4: root.keyStatName4
            keyStatName5: root.keyStatName5
            levelCap: root.levelCap
            picture: Qt.rect(art.x, art.y, art.width, art.height)
            playingStyle: root.playingStyle
            positionNames: root.cards.positionNames
            potential: root.potential
            price: root.price
            proficiencies: root.proficiencies
            progression: root.progression
            radar: root.radar
            width: root.width

            onShortListed: root.cards.AddPlayerToShortList(root.entry)
        }
    }
}
