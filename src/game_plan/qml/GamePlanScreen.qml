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

    color: Theme.background

    Loader {
        id: stadium

        active: page.canDraw
        anchors.fill: parent
        objectName: "gamePlanView"

        sourceComponent: GamePlanStadium {
            gameplan: page.gameplan // qmllint disable unqualified
        }
    }
    Message {
        anchors.centerIn: parent
        glyph: "view_in_ar"
        objectName: "gamePlanUnavailable"
        text: page.gameplan.failure !== "" ? page.gameplan.failure : qsTr("This device cannot draw the game plan's 3D view.")
        title: qsTr("No game plan here")
        visible: !page.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
    }
    Rectangle {
        // Keeps the title readable over the stands.
        color: Theme.shade
        height: bar.height
        visible: page.canDraw
        width: parent.width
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
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.top: bar.bottom
        opposition: page.opposition
        visible: page.canDraw
        // On its side the stadium leaves the pitch a narrow band in the middle: the button keeps to the stands.
        width: page.width > page.height ? Theme.column * 0.6 : Math.min(parent.width - 2 * Theme.margin, Theme.column)
    }
    Rectangle {
        anchors.centerIn: parent
        color: Theme.panel
        height: squadMessage.implicitHeight + 2 * Theme.margin
        objectName: "buildSquadMessage"
        radius: Theme.panelRadius
        visible: page.gameplan.buildSquadMessage && page.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)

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
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        current: page.gameplan.mode
        objectName: "shape"
        options: [qsTr("Neutral"), qsTr("Defend"), qsTr("Attack")]
        visible: page.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.column)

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
