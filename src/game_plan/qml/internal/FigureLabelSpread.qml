import QtQuick

// Lifts the name labels of `repeater` apart, each frame while they show, so that no two cover each other: the lowest
// on the screen stays, and each above it rises just clear of those already placed.
FrameAnimation {
    id: spread

    required property Repeater repeater

    onTriggered: {
        const labels = [];
        for (let i = 0; i < repeater.count; ++i) {
            const label = repeater.itemAt(i);
            if (label && label.visible) {
                labels.push(label);
            }
        }
        labels.sort((a, b) => b.baseY - a.baseY);
        const placed = [];
        for (const label of labels) {
            let y = label.baseY;
            for (let moved = true; moved;) {
                moved = false;
                for (const other of placed) {
                    if (label.x < other.x + other.width && other.x < label.x + label.width && y < other.y + other.height
                            && other.y < y + label.height) {
                        y = other.y - label.height - 1;
                        moved = true;
                    }
                }
            }
            if (label.lift !== label.baseY - y) {
                label.lift = label.baseY - y;
            }
            placed.push({
                "x": label.x,
                "y": y,
                "width": label.width,
                "height": label.height
            });
        }
    }
}
