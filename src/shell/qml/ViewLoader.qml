import QtQuick
import Tarnix.Ui

// Builds a feature's view, once it is `wanted`, with the objects that it requires, and releases it a while after it is
// no longer `kept`, so that the release does not hold up the screen that is opening.
Loader {
    id: loader

    required property var view
    property bool wanted: true
    property bool kept: true
    readonly property Timer release: Timer {
        interval: 1000

        onTriggered: {
            if (!loader.kept) {
                loader.setSource("");
                loader.tidy.restart();
            }
        }
    }
    // Once the view's items are gone, the window lets go of the textures, shaders and pipelines that only they used,
    // and the allocator gives back the pages that the view and its renderer freed.
    readonly property Timer tidy: Timer {
        interval: 100

        onTriggered: {
            if (loader.Window.window)
                loader.Window.window.releaseResources();
            FreeMemory.GiveBack();
        }
    }

    function load() {
        if (kept && wanted && status === Loader.Null)
            setSource(view.source, view.objects);
    }

    Component.onCompleted: load()
    onKeptChanged: kept ? load() : release.restart()
    onWantedChanged: load()
}
