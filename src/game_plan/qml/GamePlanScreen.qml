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
    /// The opponent and the shapes never cover the pitch. Upright they stand above and below the stadium; on a low
    /// screen on its side, in a column beside it; on a tablet on its side, side by side in one row above it, so that
    /// the stadium takes the whole width and no column stands half empty.
    readonly property bool landscape: width > height
    readonly property bool sideColumn: landscape && height < 600
    readonly property bool oneRow: landscape && !sideColumn
    readonly property real sideWidth: Math.min(Theme.column, Math.max(264, width * 0.3))

    /// Frames drawn since the last switch of the camera, up to the two that put it on the screen: the one under way
    /// at the tap and the next.
    property int framesSinceSwitch: 2

    /// A tap that comes before the last switch reached the screen is taken as the same tap again, as a user who saw
    /// nothing happen means it, rather than as a second switch that turns the camera back unseen.
    function switchCamera() {
        if (framesSinceSwitch >= 2) {
            framesSinceSwitch = 0;
            gameplan.CameraToggle();
        }
    }

    color: Theme.background

    FrameWatch {
        enabled: page.framesSinceSwitch < 2
        window: page.Window.window

        onSwapped: ++page.framesSinceSwitch
    }
    // Should the window draw nothing, the switch does not stay shut.
    Timer {
        interval: 500
        running: page.framesSinceSwitch < 2

        onTriggered: page.framesSinceSwitch = 2
    }

    Loader {
        id: stadium

        active: page.canDraw
        anchors.bottom: page.landscape ? parent.bottom : shape.top
        anchors.bottomMargin: page.landscape ? 0 : Theme.small
        anchors.left: page.sideColumn ? opponent.right : parent.left
        anchors.leftMargin: page.sideColumn ? Theme.margin : 0
        anchors.right: parent.right
        anchors.top: page.sideColumn ? bar.bottom : opponent.bottom
        anchors.topMargin: page.sideColumn ? 0 : Theme.small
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
            // The column beside the stadium has room for the choice in words.
            visible: page.canDraw && !page.sideColumn

            onClicked: page.switchCamera()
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
        x: page.sideColumn ? Theme.margin : page.oneRow ? (parent.width - width - Theme.large - shape.width) / 2 : (parent.width - width) / 2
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
    // In the column beside the stadium, under the opponent: the camera in words, and which colour is whose.
    Column {
        anchors.left: opponent.left
        anchors.top: opponent.bottom
        anchors.topMargin: Theme.margin
        spacing: Theme.margin
        visible: page.sideColumn && page.canDraw
        width: page.sideWidth

        Segmented {
            current: page.gameplan.camera.sideViewCamSelected ? 1 : 0
            names: ["above", "side"]
            objectName: "cameraChoice"
            options: [qsTr("From above"), qsTr("From the side")]
            width: parent.width

            onChosen: index => {
                if (index !== current) {
                    page.switchCamera();
                }
            }
        }
        Repeater {
            model: [
                {
                    "colour": Theme.accent,
                    "name": qsTr("Your squad")
                },
                {
                    "colour": Theme.secondSide,
                    "name": page.opposition.managerId !== 0 ? opponent.lines[0] : qsTr("Opponent")
                }
            ]

            Row {
                id: side

                required property var modelData

                objectName: "sideKey"
                spacing: Theme.small
                width: parent ? parent.width : 0

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    color: side.modelData.colour
                    height: Theme.small * 1.5
                    radius: height / 2
                    width: height
                }
                Label {
                    elide: Text.ElideRight
                    text: side.modelData.name
                    width: side.width - Theme.large
                }
            }
        }
    }
    Segmented {
        id: shape

        current: page.gameplan.mode
        names: ["neutral", "defend", "attack"]
        objectName: "shape"
        options: [qsTr("Neutral"), qsTr("Defend"), qsTr("Attack")]
        visible: page.canDraw
        width: page.landscape ? page.sideWidth : Math.min(parent.width - 2 * Theme.margin, Theme.column)
        x: page.sideColumn ? Theme.margin : page.oneRow ? opponent.x + opponent.width + Theme.large : (parent.width - width) / 2
        y: page.oneRow ? opponent.y + (opponent.height - height) / 2 : parent.height - height - Theme.margin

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
