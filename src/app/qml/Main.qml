import QtQuick
import Tarnix.Shell
import Tarnix.Ui

Window {
    id: window

    required property var frame

    color: Theme.background
    minimumHeight: Theme.column
    minimumWidth: Theme.column
    title: "Tarnix"
    visible: true

    ViewLoader {
        id: scene

        anchors.fill: parent
        asynchronous: true
        objectName: "scene"
        view: window.frame
        visible: status === Loader.Ready
    }
    BootScreen {
        anchors.fill: parent
        progress: scene.progress
        visible: !scene.visible
    }
}
