import QtQuick
import Tarnix.GamePlan
import Tarnix.Ui

// The squad's tactics view: the starters as figures on a pitch that one finger tilts and turns; the opponent's figures
// stand in the other half.
Item {
    id: view

    required property TacticsManager tactics
    required property OppositionManager opposition
    readonly property bool canDraw: GraphicsInfo.api !== GraphicsInfo.Software

    readonly property bool wanted: canDraw && tactics.tacticsMode

    // Loaded by address, so that Qt Quick 3D loads with the first tactics view and not with the squad screen; once
    // built, the scene stays until its screen goes, so that a later opening only shows it.
    onWantedChanged: {
        if (wanted) {
            scene.active = true;
        }
    }
    Component.onCompleted: wantedChanged()

    Loader {
        id: scene

        active: false
        anchors.fill: parent
        objectName: "tacticsView"
        visible: view.tactics.tacticsMode

        onActiveChanged: {
            setSource(Qt.resolvedUrl("TacticsScene.qml"), {
                "tactics": view.tactics,
                "opposition": view.opposition
            });
        }
    }
    Message {
        anchors.centerIn: parent
        glyph: "view_in_ar"
        objectName: "tacticsUnavailable"
        text: qsTr("This device cannot draw the tactics view's 3D figures.")
        title: qsTr("No tactics view here")
        visible: !view.canDraw
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
    }
}
