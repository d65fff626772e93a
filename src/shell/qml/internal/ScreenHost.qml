import QtQuick
import Tarnix.Shell as Shell
import Tarnix.Ui

Shell.ViewLoader {
    id: host

    required property Shell.Screen modelData

    // A hidden screen must not keep the keyboard.
    enabled: visible
    height: parent.height
    kept: modelData.kept
    objectName: modelData.objectName
    view: modelData.view
    visible: modelData.shown
    wanted: modelData.shown
    width: parent.width

    Connections {
        function onSlideRequested(direction: int) {
            slide.from = direction * host.width;
            slide.restart();
        }

        target: host.modelData
    }
    // A still picture of the screen stands in for it while it is paused; a turned or resized window takes it anew.
    ShaderEffectSource {
        anchors.fill: parent
        hideSource: visible
        live: false
        sourceItem: visible ? host.item as Item : null
        visible: host.modelData.paused && host.item !== null

        onHeightChanged: scheduleUpdate()
        onWidthChanged: scheduleUpdate()
    }
    NumberAnimation {
        id: slide

        duration: Theme.slide
        easing.type: Easing.OutQuad
        property: "x"
        target: host
        to: 0
    }
}
