import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A player card of any width; everything on it scales with that.
CardArt {
    id: root

    readonly property real unit: width / 100
    // The plate names the player unless the card's art does; a card may also carry his body line, his league's logo
    // and his flag.
    property bool named: true
    property string info
    property url leagueLogo
    property url flag
    property string name: card ? card.name : ""
    property int overall: card ? card.overall : 0
    property string position: card ? card.position : ""
    property int stars: card ? card.stars : 0
    property int condition: card ? card.condition : 2
    property url foreground: card ? card.foreground : ""

    Accessible.name: name
    faceBottom: plate.y
    faceShift: 8 * unit
    faceSize: 84 * unit
    implicitHeight: Theme.cardAspect * width
    radius: Theme.cardRadius

    Rectangle {
        id: plate

        clip: true
        color: Theme.none
        height: unlit.y + 17 * root.unit
        width: root.width
        y: root.height - height

        // Rounded below only: the upper corners lie outside the clip.
        Rectangle {
            color: Theme.shade
            height: parent.height + radius
            radius: root.radius
            width: parent.width
            y: -radius
        }
        Label {
            height: 15 * root.unit
            horizontalAlignment: Text.AlignHCenter
            objectName: "cardName"
            size: Math.max(Theme.tinySize, 11 * root.unit)
            strong: true
            text: root.name
            visible: root.named
            width: 92 * root.unit
            x: 4 * root.unit
            y: 3 * root.unit
        }
        Label {
            color: Theme.secondary
            height: 10 * root.unit
            horizontalAlignment: Text.AlignHCenter
            objectName: "cardInfo"
            size: Math.max(1, 8 * root.unit)
            text: root.info
            visible: root.named && text !== ""
            width: 92 * root.unit
            x: 4 * root.unit
            y: 17 * root.unit
        }
        Icon {
            id: unlit

            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.pressed
            name: "grade".repeat(5)
            size: Math.max(1, 11 * root.unit)
            y: (root.named ? (root.info !== "" ? 28 : 19) : 4) * root.unit
        }
        Icon {
            color: Theme.star
            name: "grade".repeat(root.stars)
            size: unlit.size
            x: unlit.x
            y: unlit.y
        }
    }
    WebPicture {
        anchors.fill: parent
        crop: true
        radius: root.radius
        source: root.foreground
    }
    Column {
        spacing: -2 * root.unit
        x: 7 * root.unit
        y: 3 * root.unit

        Label {
            objectName: "overall"
            size: Math.max(1, 25 * root.unit)
            strong: true
            text: root.overall
        }
        Label {
            size: Math.max(1, 11 * root.unit)
            strong: true
            text: root.position
        }
    }
    Column {
        spacing: 3 * root.unit
        x: 77 * root.unit
        y: 28 * root.unit

        WebPicture {
            height: width
            objectName: "cardLeagueLogo"
            source: root.leagueLogo
            visible: String(source) !== ""
            width: 16 * root.unit
        }
        WebPicture {
            height: width
            objectName: "cardFlag"
            source: root.flag
            visible: String(source) !== ""
            width: 16 * root.unit
        }
    }
    Rectangle {
        color: Theme.shade
        height: width
        radius: width / 2
        width: 18 * root.unit
        x: 76 * root.unit
        y: 6 * root.unit

        Label {
            anchors.centerIn: parent
            color: Theme.conditions[PlayerDisplay.PlayerConditionColor(root.condition)]
            size: Math.max(1, 11 * root.unit)
            strong: true
            text: PlayerDisplay.PlayerCondition(root.condition)
        }
    }
}
