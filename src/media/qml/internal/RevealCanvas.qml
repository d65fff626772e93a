import QtQuick
import QtQuick.Timeline
import Tarnix.Media as Media
import Tarnix.Ui

// The revealed card over the stadium. Frame 0 is the start pose; the pack drops in, glows and bursts, the overall and
// position come first, then the whole card with its name.
Item {
    id: canvas

    required property Media.PackOpenerController opener
    readonly property real unit: Math.min(width / 700, height / 1000)

    function restart() {
        play.stop();
        timeline.currentFrame = 0;
        if (opener.playing)
            play.start();
    }

    objectName: "revealCanvas"
    visible: opener.canvasShown

    Connections {
        function onPlayingChanged() {
            if (!canvas.opener.playing)
                canvas.restart();
        }
        function onStarted() {
            canvas.restart();
        }

        target: canvas.opener
    }
    Timeline {
        id: timeline

        enabled: true
        endFrame: 100
        startFrame: 0

        animations: TimelineAnimation {
            id: play

            duration: 4200
            from: 0
            running: false
            to: 100

            onStarted: canvas.opener.TimelineStarted()
        }

        KeyframeGroup {
            target: pack
            property: "y"

            Keyframe { frame: 0; value: -pack.height }
            Keyframe { easing.type: Easing.OutBack; frame: 22; value: (canvas.height - pack.height) / 2 }
        }
        KeyframeGroup {
            target: pack
            property: "rotation"

            Keyframe { frame: 22; value: 0 }
            Keyframe { frame: 30; value: -4 }
            Keyframe { frame: 36; value: 4 }
            Keyframe { frame: 42; value: 0 }
        }
        KeyframeGroup {
            target: pack
            property: "opacity"

            Keyframe { frame: 0; value: 1 }
            Keyframe { frame: 46; value: 1 }
            Keyframe { frame: 52; value: 0 }
        }
        KeyframeGroup {
            target: flash
            property: "opacity"

            Keyframe { frame: 44; value: 0 }
            Keyframe { frame: 50; value: 0.9 }
            Keyframe { frame: 62; value: 0 }
        }
        KeyframeGroup {
            target: initial
            property: "opacity"

            Keyframe { frame: 50; value: 0 }
            Keyframe { frame: 56; value: 1 }
            Keyframe { frame: 70; value: 1 }
            Keyframe { frame: 74; value: 0 }
        }
        KeyframeGroup {
            target: card
            property: "opacity"

            Keyframe { frame: 70; value: 0 }
            Keyframe { frame: 78; value: 1 }
        }
        KeyframeGroup {
            target: card
            property: "scale"

            Keyframe { frame: 70; value: 0.6 * canvas.unit }
            Keyframe { easing.type: Easing.OutBack; frame: 84; value: canvas.unit }
        }
    }
    Rectangle {
        id: pack

        border.color: Theme.star
        border.width: 6 * canvas.unit
        gradient: Gradient {
            GradientStop { color: Theme.featured; position: 0 }
            GradientStop { color: Theme.ink; position: 1 }
        }
        height: 620 * canvas.unit
        objectName: "pack"
        radius: Theme.panelRadius
        width: 420 * canvas.unit
        x: (canvas.width - width) / 2

        Icon {
            anchors.centerIn: parent
            color: Theme.star
            name: "auto_awesome"
            size: 160 * canvas.unit
        }
    }
    // The overall and the position alone, before the card.
    Column {
        id: initial

        anchors.centerIn: parent
        opacity: 0

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 160 * canvas.unit
            strong: true
            text: canvas.opener.overall
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72 * canvas.unit
            strong: true
            text: canvas.opener.position
            visible: canvas.opener.positionShown
        }
    }
    // The card in its own units, y up from its centre.
    Item {
        id: card

        anchors.centerIn: parent
        clip: true
        height: 768
        objectName: "revealCard"
        opacity: 0
        width: 546

        RevealPicture {
            angle: canvas.opener.backgroundImageRot
            factor: canvas.opener.backgroundImageScale
            image: canvas.opener.cardBackground // qmllint disable type property
            place: canvas.opener.backgroundImagePos
            size: canvas.opener.backgroundImageSize
        }
        RevealPicture {
            angle: canvas.opener.playerImageRot
            factor: canvas.opener.playerImageScale
            image: canvas.opener.cardPlayerImage // qmllint disable type property
            place: canvas.opener.playerImagePos
            size: canvas.opener.playerImageSize
        }
        RevealPicture {
            image: canvas.opener.cardForeground // qmllint disable type property
            size: canvas.opener.foregroundImageSize
            visible: canvas.opener.foregroundShown
        }
        CardText {
            font.pixelSize: 88
            objectName: "revealOverall"
            place: Qt.point(-196, 300)
            text: canvas.opener.overall
            width: 150
        }
        CardText {
            font.pixelSize: 40
            objectName: "revealPosition"
            place: Qt.point(-196, 236)
            text: canvas.opener.position
            visible: canvas.opener.positionShown
            width: 150
        }
        CardText {
            font.pixelSize: 40
            objectName: "revealName"
            place: Qt.point(0, -204)
            text: canvas.opener.name
        }
    }
    Rectangle {
        id: flash

        anchors.fill: parent
        color: Theme.text
        opacity: 0
    }

    component RevealPicture: Media.CardPictureView {
        property point place
        property real angle: 0
        property real factor: 1
        property size size

        height: size.height
        rotation: -angle
        scale: factor
        width: size.width
        x: parent.width / 2 + place.x - width / 2
        y: parent.height / 2 - place.y - height / 2
    }
}
