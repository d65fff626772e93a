import QtQuick

// Builds a feature's view, once it is `wanted`, with the objects that it requires, and releases it when it is no
// longer `kept`.
Loader {
    required property var view
    property bool wanted: true
    property bool kept: true

    function load() {
        if (!kept)
            setSource("");
        else if (wanted && status === Loader.Null)
            setSource(view.source, view.objects);
    }

    Component.onCompleted: load()
    onKeptChanged: load()
    onWantedChanged: load()
}
