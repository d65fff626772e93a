import QtQuick
import Tarnix.GamePlan
import Tarnix.Ui

// Keeps the name labels of `repeater` beside their figures and from covering one another, the figures and `keepClear`.
// After every frame that the window draws while `running`, the labels map their figures again (a 3D view maps its
// points with the camera of the frame it last drew, so that `frame` is 0 until it has drawn one), and each takes the
// place that FigureLabelPlacer gives it. Once nothing moves, no frame is drawn and nothing runs.
Item {
    id: spread

    required property Repeater repeater
    /// Figures without a name, whose items tell where they are drawn as `repeater`'s do; no label covers them.
    property Repeater unnamed: null
    /// Controls over the labels' area that no label may cover.
    property var keepClear: []
    property bool running: true
    property int frame: 0
    /// Of the last placement: how many labels lie further from their heads, and how many on a place that covers
    /// something, for want of a free one.
    property int away: 0
    property int forced: 0
    /// Whether the last placement relaxed its rules, some labels touching or lines crossing, for want of room.
    property bool relaxed: false
    // The step, the heads and the places of the last placement, from which the labels go on while the figures move.
    property int stepBefore: -1
    property var headsBefore: []
    property var rectsBefore: []

    function layOut() {
        const labels = [];
        const heads = [];
        const sizes = [];
        const figures = [];
        const bareFigures = [];
        for (let i = 0; i < repeater.count; ++i) {
            const label = repeater.itemAt(i);
            if (!label) {
                continue;
            }
            if (label.present) {
                labels.push(label);
                heads.push(label.head);
                figures.push(label.figure);
                sizes.push(...label.sizes);
            } else if (label.headShown) {
                bareFigures.push(label.figure);
            }
        }
        for (let i = 0; unnamed && i < unnamed.count; ++i) {
            const figure = unnamed.itemAt(i);
            if (figure && figure.headShown) {
                bareFigures.push(figure.figure);
            }
        }
        if (labels.length === 0) {
            return;
        }
        const parent = labels[0].parent;
        const cleared = [];
        for (let i = 0; i < keepClear.length; ++i) {
            const item = keepClear[i];
            if (item && item.visible) {
                cleared.push(item.mapToItem(parent, 0, 0, item.width, item.height));
            }
        }
        const placement = FigureLabelPlacer.Place(heads, figures, sizes, labels[0].sizes.length, Qt.rect(0, 0, parent.width, parent.height), cleared, bareFigures, stepBefore, headsBefore, rectsBefore, relaxed);
        stepBefore = placement.step;
        // Not `heads`, whose rectangles read their labels' heads as they are.
        headsBefore = placement.heads;
        rectsBefore = placement.rects;
        if (placement.following) {
            // A frame more, in which the figures rest, places the labels anew.
            Window.window.update();
        }
        labels.forEach((label, i) => {
            if (label.step !== placement.step) {
                label.step = placement.step;
            }
            // A property takes an equal value without a change.
            label.place = placement.rects[i];
            if (label.near !== placement.near[i]) {
                label.near = placement.near[i];
            }
            if (label.beside !== placement.beside[i]) {
                label.beside = placement.beside[i];
            }
            label.placed = true;
        });
        if (away !== placement.away) {
            away = placement.away;
        }
        if (forced !== placement.forced) {
            forced = placement.forced;
        }
        if (relaxed !== placement.relaxed) {
            relaxed = placement.relaxed;
        }
    }

    // Labels shown again take their places anew, and none shows where it lay before until it has one.
    onRunningChanged: {
        if (running) {
            return;
        }
        stepBefore = -1;
        headsBefore = [];
        rectsBefore = [];
        relaxed = false;
        for (let i = 0; i < repeater.count; ++i) {
            const label = repeater.itemAt(i);
            if (label) {
                label.placed = false;
            }
        }
    }

    FrameWatch {
        enabled: spread.running
        window: spread.Window.window

        onSwapped: {
            ++spread.frame;
            spread.layOut();
        }
    }
}
