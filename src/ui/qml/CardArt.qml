import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A card's pictures over a placeholder in its category's colour. Give it the fields that it shows, or a card face
// as a whole in `card`, from which they follow.
Rectangle {
    id: art

    property var card: null
    property int theme: card ? card.theme : 0
    property url background: card ? card.background : ""
    property url face: card ? card.face : ""
    // The face is a square of this side, standing on `faceBottom`.
    property real faceSize: width
    property real faceBottom: height
    property real faceShift: 0

    radius: Theme.badgeRadius

    gradient: Gradient {
        GradientStop {
            color: Theme.cards[art.theme]
            position: 0
        }
        GradientStop {
            color: Qt.darker(Theme.cards[art.theme], 2.5)
            position: 1
        }
    }

    WebPicture {
        anchors.fill: parent
        crop: true
        radius: art.radius
        source: art.background
    }
    Icon {
        anchors.fill: portrait
        color: Theme.pressed
        name: "person"
        size: Math.max(1, art.faceSize)
        visible: !portrait.ready
    }
    WebPicture {
        id: portrait

        height: art.faceSize
        source: art.face
        width: art.faceSize
        x: (art.width - width) / 2 + art.faceShift
        y: art.faceBottom - height
    }
}
