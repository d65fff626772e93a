import QtQuick

// Collects the script engine's garbage a moment after a list has stopped, once its scroll bar has faded, and a moment
// after it has been filled anew, rather than letting the collection fall by chance within a fling, during which the
// rows that went by leave the most of it.
Item {
    id: rest

    required property Flickable list

    // The list has been filled anew.
    function filled() {
        if (!list.moving)
            wait.restart();
    }

    Timer {
        id: wait

        interval: 250

        onTriggered: gc()
    }
    Connections {
        function onMovementEnded() {
            wait.restart();
        }

        function onMovementStarted() {
            wait.stop();
        }

        target: rest.list
    }
}
