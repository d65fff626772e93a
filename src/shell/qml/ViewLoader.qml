import QtQuick

// Builds a feature's view, once it is `wanted`, with the objects that it requires.
Loader {
    required property var view
    property bool wanted: true

    function load() {
        if (wanted && status === Loader.Null)
            setSource(view.source, view.objects);
    }

    Component.onCompleted: load()
    onWantedChanged: load()
}
