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
    property real dragged: 0
    readonly property real showing: Math.max(0, Math.min(1, reveal + dragged))

    signal asked(bool open)

    function settle() {
        const reached = showing;
        easing.enabled = false;
        reveal = reached;
        dragged = 0;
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

    component Pull: DragHandler {
        required property real length

        signal pulled(real fraction)

        target: null
        yAxis.enabled: false

        onCentroidChanged: if (active) pulled((centroid.position.x - centroid.pressPosition.x) / length)
    }

    Item {
        height: parent.height
        width: control.open ? 0 : control.swipeZone

        Pull {
            length: sheet.width

            onActiveChanged: if (!active) control.settle()
            onPulled: fraction => control.dragged = fraction
        }
    }
    Scrim {
        enabled: control.open
        opacity: control.showing
        visible: control.showing > 0

        onTapped: control.asked(false)

        Pull {
            length: control.fromRight ? -sheet.width : sheet.width

            onActiveChanged: if (!active) control.settle()
            onPulled: fraction => control.dragged = fraction
        }
    }
    Rectangle {
        id: sheet

        color: Theme.panel
        enabled: control.open
        height: parent.height
        visible: control.showing > 0
        width: Math.min(Theme.column, control.width - Theme.touch)
        x: control.fromRight ? control.width - width * control.showing : width * (control.showing - 1)

        MouseArea {
            anchors.fill: parent
        }
        DragHandler {
            target: null
            yAxis.enabled: false

            onActiveChanged: if (!active) control.settle()
            onCentroidChanged: if (active) control.dragged = (centroid.scenePosition.x - centroid.scenePressPosition.x) / Theme.scale / (control.fromRight ? -sheet.width : sheet.width)
        }
    }
}
