import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A card's pictures over a placeholder in its category's colour.
Rectangle {
    id: art

    required property var card
    // The face is a square of this side, standing on `faceBottom`.
    property real faceSize: width
    property real faceBottom: height
    property real faceShift: 0

    radius: Theme.badgeRadius

    gradient: Gradient {
        GradientStop {
            color: Theme.cards[art.card.theme]
            position: 0
        }
        GradientStop {
            color: Qt.darker(Theme.cards[art.card.theme], 2.5)
            position: 1
        }
    }

    WebPicture {
        anchors.fill: parent
        crop: true
        radius: art.radius
        source: art.card.background
    }
    Icon {
        anchors.fill: face
        color: Theme.pressed
        name: "person"
        size: Math.max(1, art.faceSize)
        visible: !face.ready
    }
    WebPicture {
        id: face

        height: art.faceSize
        source: art.card.face
        width: art.faceSize
        x: (art.width - width) / 2 + art.faceShift
        y: art.faceBottom - height
    }
}
