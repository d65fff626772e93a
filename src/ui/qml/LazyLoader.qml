import QtQuick
import Tarnix.Ui

// A part of a screen that is built the first time it is `wanted`, not with the screen, and then kept as long as the
// screen stands, so that a later showing only shows it. With `afterFirstFrame` it waits, besides, until the window has
// put out a picture, so that the rest of the screen comes first.
Loader {
    id: loader

    // Give it through Qt.resolvedUrl, which reads a file name beside the file that uses it.
    required property url address
    property var properties: ({})
    property bool wanted: true
    property bool afterFirstFrame: false
    property bool framed: false
    readonly property FrameWatch firstFrame: FrameWatch {
        enabled: loader.afterFirstFrame && !loader.framed
        window: loader.Window.window

        onSwapped: loader.framed = true
    }

    function load() {
        if (wanted && (framed || !afterFirstFrame) && status === Loader.Null)
            setSource(address, properties);
    }

    Component.onCompleted: load()
    onFramedChanged: load()
    onWantedChanged: load()
}
