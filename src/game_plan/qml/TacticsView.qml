import QtQuick
import Tarnix.GamePlan
import Tarnix.Ui

// The squad's tactics view: the starters as figures on a pitch that one finger tilts and turns; the opponent's figures
// stand in the other half.
Item {
    id: view

    required property TacticsManager tactics
    required property OppositionManager opposition
    /// Controls laid over the view, which the names keep clear of.
    property var keepClear: []
    readonly property bool canDraw: GraphicsInfo.api !== GraphicsInfo.Software

    // Loaded by address, so that Qt Quick 3D loads with the first tactics view and not with the squad screen.
    LazyLoader {
        address: Qt.resolvedUrl("TacticsScene.qml")
        anchors.fill: parent
        objectName: "tacticsView"
        properties: ({
                "tactics": view.tactics,
                "opposition": view.opposition,
                "keepClear": view.keepClear
            })
        visible: view.tactics.tacticsMode
        wanted: view.canDraw && view.tactics.tacticsMode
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
