import QtQuick

// Keeps the name labels of `repeater` on their figures and from covering one another. After every frame that the
// window draws while `running`, the labels map their figures again (a 3D view maps its points with the camera of the
// frame it last drew, so that `frame` is 0 until it has drawn one), and from the lowest on the screen up each takes
// the first free place of: above its figure's head, just below it, then a row higher or lower. A label that finds none
// near its figure waits, hidden, until there is room. Once nothing moves, no frame is drawn and nothing runs.
Item {
    id: spread

    required property Repeater repeater
    property bool running: true
    property int frame: 0

    function layOut() {
        const labels = [];
        for (let i = 0; i < repeater.count; ++i) {
            const label = repeater.itemAt(i);
            if (label && label.present) {
                labels.push(label);
            }
        }
        labels.sort((a, b) => b.baseY - a.baseY);
        const placed = [];
        // Where the label stands with a lift, kept on the screen as the label keeps itself.
        const top = (label, lift) => Math.max(0, Math.min(label.parent.height - label.height, label.baseY - lift));
        const free = (label, y) => placed.every(other => label.x >= other.x + other.width || other.x >= label.x + label.width
                || y >= other.y + other.height || other.y >= y + label.height);
        for (const label of labels) {
            const row = label.height + 1;
            // Below the head leaves room for the figure under it.
            const below = -(label.height + row / 2);
            const lifts = [0, below, row, below - row, 2 * row, below - 2 * row];
            const lift = lifts.find(candidate => free(label, top(label, candidate)));
            if (label.crowded !== (lift === undefined)) {
                label.crowded = lift === undefined;
            }
            if (lift !== undefined) {
                if (label.lift !== lift) {
                    label.lift = lift;
                }
                placed.push({
                    "x": label.x,
                    "y": top(label, lift),
                    "width": label.width,
                    "height": label.height
                });
            }
        }
    }

    Connections {
        enabled: spread.running
        target: spread.Window.window

        function onFrameSwapped() {
            ++spread.frame;
            spread.layOut();
        }
    }
}
