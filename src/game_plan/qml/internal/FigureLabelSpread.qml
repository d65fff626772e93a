import QtQuick

// Keeps the name labels of `repeater` from covering one another, each frame while they show. From the lowest on the
// screen up, each takes the first free place of: above its figure's head, just below it, then a row higher or lower;
// a label that finds none near its figure waits, hidden, until there is room.
FrameAnimation {
    id: spread

    required property Repeater repeater

    onTriggered: {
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
}
