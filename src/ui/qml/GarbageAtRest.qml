import QtQuick

// Collects the script engine's garbage a moment after a list has stopped, once its scroll bar has faded, and a moment
// after what a screen shows has settled (made, filled anew, a slider let go), rather than letting the collection fall
// by chance within the next gesture, during which the rows that go by leave the most of it.
Item {
    id: rest

    // The list whose stops are waited for, if any.
    property Flickable list: null

    // What the screen shows has settled.
    function settled() {
        if (!list || !list.moving)
            wait.restart();
    }

    // What it watches is first shown as it is made.
    Component.onCompleted: settled()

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
