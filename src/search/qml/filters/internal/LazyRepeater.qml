import QtQuick

// Builds its rows when they first show, so that folded menus cost nothing.
Repeater {
    required property var rows
    property bool ready: false
    property bool seen: false

    model: seen ? rows : []

    Component.onCompleted: {
        ready = true;
        seen = visible;
    }
    onVisibleChanged: if (visible && ready) seen = true
}
