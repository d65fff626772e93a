import QtQuick
import Tarnix.Ui

// A panel that slides in from a side. A drag that ends with at least half of it showing asks to open, any other to close.
Item {
    id: control

    property bool open: false
    property bool fromRight: false
    // The width of the strip at the edge from which a swipe pulls the closed panel out.
    property real swipeZone: 0
    default property alias content: sheet.data

    // How much of the panel shows, 0 to 1.
    property real reveal: open ? 1 : 0
    readonly property real dragged: pull.x / (fromRight ? -sheet.width : sheet.width)
    readonly property real showing: Math.max(0, Math.min(1, reveal + dragged))

    signal asked(bool open)

    function settle() {
        const reached = showing;
        easing.enabled = false;
        reveal = reached;
        pull.x = 0;
        easing.enabled = true;
        asked(reached >= 0.5);
        reveal = Qt.binding(() => open ? 1 : 0);
    }

    anchors.fill: parent

    Behavior on reveal {
        id: easing

        NumberAnimation {
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }

    MouseArea {
        height: parent.height
        width: control.open ? 0 : control.swipeZone

        // A press that stays a tap belongs to what lies below the strip.
        onPressed: mouse => mouse.accepted = false

        // A swipe from the edge pulls the panel alone, whatever below the strip would take a drag.
        DragHandler {
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            target: null
            yAxis.enabled: false

            onActiveChanged: if (!active) control.settle()
            onCentroidChanged: if (active) pull.x = centroid.position.x - centroid.pressPosition.x
        }
    }
    // Stands in for the panel under the finger: its x is how far the drag has gone.
    Item {
        id: pull

    }
    MouseArea {
        anchors.fill: parent
        drag.axis: Drag.XAxis
        drag.filterChildren: true
        drag.target: pull
        enabled: control.open
        visible: control.showing > 0 || drag.active

        drag.onActiveChanged: if (!drag.active) control.settle()

        Scrim {
            opacity: control.showing

            onTapped: control.asked(false)
        }
        Rectangle {
            id: sheet

            color: Theme.panel
            height: parent.height
            width: Math.min(Theme.column, control.width - Theme.touch)
            x: control.fromRight ? control.width - width * control.showing : width * (control.showing - 1)

            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
