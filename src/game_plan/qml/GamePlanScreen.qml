import QtQuick
import Tarnix.Shell
import Tarnix.GamePlan
import Tarnix.Ui

// The game plan: both elevens in the stadium, the shapes to switch between, and the opponent.
Rectangle {
    id: page

    required property UXManager navigation
    required property GameplanManager gameplan
    required property OppositionManager opposition
    readonly property bool canDraw: GraphicsInfo.api !== GraphicsInfo.Software && gameplan.failure === ""
    /// On its side the opponent and the shapes stand in a column beside the stadium, upright above and below it, so
    /// that they never cover the pitch.
    readonly property bool landscape: width > height
    readonly property real sideWidth: Math.min(Theme.column, Math.max(264, width * 0.3))

    color: Theme.background

    Loader {
        id: stadium

        active: page.canDraw
        anchors.bottom: page.landscape ? parent.bottom : shape.top
        anchors.bottomMargin: page.landscape ? 0 : Theme.small
        anchors.left: page.landscape ? opponent.right : parent.left
        anchors.leftMargin: page.landscape ? Theme.margin : 0
        anchors.right: parent.right
        anchors.top: page.landscape ? bar.bottom : opponent.bottom
        anchors.topMargin: page.landscape ? 0 : Theme.small
        objectName: "gamePlanView"

        sourceComponent: GamePlanStadium {
            gameplan: page.gameplan // qmllint disable unqualified
        }
    }
    Message {
        anchors.centerIn: stadium
        glyph: "view_in_ar"
        objectName: "gamePlanUnavailable"
        text: page.gameplan.failure !== "" ? page.gameplan.failure : qsTr("This device cannot draw the game plan's 3D view.")
        title: qsTr("No game plan here")
        visible: !page.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
    }
    AppBar {
        id: bar

        title: qsTr("Game Plan")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            Accessible.checked: page.gameplan.hud
            glyph: page.gameplan.hud ? "label" : "label_off"
            objectName: "hud"
            text: qsTr("Names and lines")

            onClicked: page.gameplan.ToggleHUD()
        }
        IconButton {
            glyph: page.gameplan.camera.sideViewCamSelected ? "grid_view" : "videocam"
            objectName: "cameraToggle"
            text: page.gameplan.camera.sideViewCamSelected ? qsTr("View from above") : qsTr("View from the side")
            visible: page.canDraw

            onClicked: page.gameplan.CameraToggle()
        }
    }
    OppositionButton {
        id: opponent

        anchors.top: bar.bottom
        fill: Theme.raised
        opposition: page.opposition
        radius: Theme.cardRadius
        visible: page.canDraw
        width: page.landscape ? page.sideWidth : Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        x: page.landscape ? Theme.margin : (parent.width - width) / 2
    }
    Rectangle {
        anchors.centerIn: stadium
        color: Theme.panel
        height: squadMessage.implicitHeight + 2 * Theme.margin
        objectName: "buildSquadMessage"
        radius: Theme.panelRadius
        visible: page.gameplan.buildSquadMessage && page.canDraw
        width: Math.min(stadium.width - 2 * Theme.margin, Theme.readingWidth)

        Message {
            id: squadMessage

            anchors.centerIn: parent
            glyph: "groups"
            text: qsTr("Choose a manager and your players on the squad screen, and they take the pitch here.")
            title: qsTr("Build your squad first")
            width: parent.width - 2 * Theme.margin
        }
    }
    Segmented {
        id: shape

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        current: page.gameplan.mode
        names: ["neutral", "defend", "attack"]
        objectName: "shape"
        options: [qsTr("Neutral"), qsTr("Defend"), qsTr("Attack")]
        visible: page.canDraw
        width: page.landscape ? page.sideWidth : Math.min(parent.width - 2 * Theme.margin, Theme.column)
        x: page.landscape ? Theme.margin : (parent.width - width) / 2

        onChosen: index => {
            if (index === 0) {
                page.gameplan.Neutral();
            } else if (index === 1) {
                page.gameplan.Defend();
            } else {
                page.gameplan.Attack();
            }
        }
    }
}
