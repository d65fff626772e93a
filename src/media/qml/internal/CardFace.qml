import QtQuick
import Tarnix.Media as Media
import Tarnix.Ui

// The card in its own frame of 546 x 768 units; whoever shows it scales it.
Rectangle {
    id: face

    required property Media.PlayerCard card
    required property Media.PlayerCardEditMode editMode

    clip: true
    color: Theme.cards[Math.min(face.card.cardType + 1, Theme.cards.length - 1)]
    height: 768
    objectName: "cardFace"
    radius: 24
    width: 546

    Item {
        id: backgroundPlace

        anchors.fill: parent

        CardPictureItem {
            id: background

            objectName: "cardBackground"
            picture: face.card.backGroundImage
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, face.card.overlayOpacity)
            visible: face.card.overlayShown
        }
    }
    CardPictureItem {
        id: player

        objectName: "cardPlayer"
        picture: face.card.playerImage
    }
    CardPictureItem {
        objectName: "cardForeground"
        picture: face.card.foregroundImage
    }
    // Drags move the picture of the open tab.
    MouseArea {
        property point last

        anchors.fill: parent
        enabled: face.editMode.mode !== Media.PlayerCardEditMode.View
        objectName: "cardDragArea"

        onPositionChanged: mouse => {
            face.editMode.MovePicture(mouse.x - last.x, last.y - mouse.y);
            last = Qt.point(mouse.x, mouse.y);
        }
        onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
    }
    CardText {
        // Any three characters the field takes, 100 or the widest letters, get smaller rather than cut, and keep off
        // the card's edge.
        fontSizeMode: Text.HorizontalFit
        font.pixelSize: 88
        minimumPixelSize: 36
        objectName: "cardOverall"
        color: face.card.overallHighlighted ? Theme.accent : Theme.text
        place: Qt.point(-196, 300)
        text: face.card.overall
        visible: face.card.overallShown
        width: 130
    }
    CardText {
        font.pixelSize: 40
        objectName: "cardPosition"
        place: Qt.point(-196, 236)
        text: face.card.position
        visible: face.card.positionShown
        width: 150
    }
    Rectangle {
        color: Theme.shade
        height: 56
        radius: height / 2
        visible: condition.visible
        width: 56
        x: condition.x + condition.width / 2 - width / 2
        y: condition.y + condition.height / 2 - height / 2
    }
    CardText {
        id: condition

        color: Theme.conditions[face.card.conditionColor]
        font.pixelSize: 36
        objectName: "cardCondition"
        place: face.card.conditionPlace
        text: face.card.condition
        visible: face.card.conditionShown
        width: 56
    }
    CardPictureItem {
        objectName: "cardFlag"
        picture: face.card.flagImage
        x: parent.width / 2 - 196 - width / 2
        y: parent.height / 2 - 116 - height / 2
    }
    Item {
        // The corner, or the right end of the info row.
        height: face.card.logoSize.height
        objectName: "cardLogoPlace"
        width: face.card.logoSize.width
        x: parent.width / 2 + face.card.logoPlace.x - width / 2
        y: parent.height / 2 - face.card.logoPlace.y - height / 2

        CardPictureItem {
            objectName: "cardLogo"
            picture: face.card.teamLogoImage
        }
    }
    Icon {
        color: Theme.text
        name: "sports_soccer"
        objectName: "cardBall"
        size: 72
        visible: face.card.ballShown
        x: parent.width / 2 + 196 - width / 2
        y: parent.height / 2 + 150 - height / 2
    }
    Rectangle {
        color: Theme.shade
        height: name.height + 8
        objectName: "cardNameShade"
        radius: 12
        visible: name.visible && name.text !== ""
        width: Math.min(name.contentWidth, name.width) + 32
        x: name.centred ? (name.width - width) / 2 : -16
        y: -4
        z: -1
        parent: name
    }
    CardText {
        id: name

        centred: face.card.nameCentred
        // A long name gets smaller before it elides.
        fontSizeMode: Text.HorizontalFit
        font.pixelSize: 40
        minimumPixelSize: 24
        objectName: "cardName"
        place: face.card.namePlace
        text: face.card.name
        turn: face.card.nameRotation
        visible: face.card.nameShown
        // The shade reaches past the line's start.
        width: face.card.nameLength - (centred ? 0 : 32)
    }
    CardText {
        color: Theme.secondary
        font.pixelSize: 28
        objectName: "cardInfo"
        place: Qt.point(0, -258)
        text: face.card.cardInfoText
        visible: face.card.standardLinesShown
    }
    Row {
        spacing: 12
        visible: face.card.standardLinesShown
        x: (parent.width - width) / 2
        y: parent.height / 2 + 300 - height / 2

        Text {
            color: Theme.secondary
            font.family: Theme.family
            font.pixelSize: 28
            text: qsTr("Level")
            textFormat: Text.PlainText
        }
        Text {
            color: Theme.text
            font.bold: true
            font.family: Theme.family
            font.pixelSize: 28
            objectName: "cardLevel"
            text: face.card.cardLevelText
            textFormat: Text.PlainText
        }
        Icon {
            color: Theme.text
            name: face.card.strongerFoot === 1 ? "west" : "east"
            size: 32
            Accessible.name: face.card.strongerFoot === 1 ? qsTr("Left foot") : qsTr("Right foot")
        }
    }
    // Lit stars on a gold card stand out only on a shade of their own.
    Rectangle {
        color: Theme.shade
        height: stars.height + 8
        radius: 12
        width: stars.width + 24
        x: stars.x - 12
        y: stars.y - 4
    }
    Row {
        id: stars

        objectName: "cardStars"
        spacing: 4
        x: (parent.width - width) / 2
        y: parent.height / 2 + 348 - height / 2

        Repeater {
            model: 5

            Icon {
                required property int index

                color: index < face.card.stars ? Theme.star : Theme.pressed // qmllint disable unqualified
                name: "grade"
                size: 40
                // Gold on a gold card needs its edge.
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }
}
