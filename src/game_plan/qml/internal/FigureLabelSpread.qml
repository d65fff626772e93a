import QtQuick
import Tarnix.Ui

// Keeps the name labels of `repeater` on their figures and from covering one another. After every frame that the
// window draws while `running`, the labels map their figures again (a 3D view maps its points with the camera of the
// frame it last drew, so that `frame` is 0 until it has drawn one), and from the lowest on the screen up each takes
// the first free place of: above its figure's head, just below it, then one row higher or lower, and so on up to
// four rows; on each, straight over the head or with the head under either end of it. Where an `area` is given, each
// of these places lies wholly inside it; a label that finds none there may still lie over its own head. A label that
// finds no place near its figure waits, hidden, until there is room. Once nothing moves, no frame is drawn and
// nothing runs.
Item {
    id: spread

    required property Repeater repeater
    /// Controls over the labels' area that no label may cover.
    property var keepClear: []
    /// The corners of a convex area, in order, in the labels' parent's pixels, that the labels keep inside unless they
    /// lie over their own figure's head; none leaves them anywhere.
    property var area: []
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
        if (labels.length === 0) {
            return;
        }
        const placed = [];
        for (let i = 0; i < keepClear.length; ++i) {
            const item = keepClear[i];
            if (item && item.visible) {
                placed.push(item.mapToItem(labels[0].parent, 0, 0, item.width, item.height));
            }
        }
        // Where the label stands with a lift and a shift, kept on the screen as the label keeps itself.
        const top = (label, lift) => Math.max(0, Math.min(label.parent.height - label.height, label.baseY - lift));
        const left = (label, shift) => label.across(shift);
        const free = (label, x, y) => placed.every(other => x >= other.x + other.width || other.x >= x + label.width
                || y >= other.y + other.height || other.y >= y + label.height);
        // Whether a point lies inside the area, on the inner side of each of its edges.
        const turn = area.length < 3 ? 0 : Math.sign((area[1].x - area[0].x) * (area[2].y - area[1].y) - (area[1].y - area[0].y) * (area[2].x - area[1].x));
        const within = (x, y) => area.every((from, i) => {
                const to = area[(i + 1) % area.length];
                return turn * ((to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x)) >= 0;
            });
        const inArea = (label, x, y) => turn === 0 || [[x, y], [x + label.width, y], [x, y + label.height], [x + label.width, y + label.height]].every(point => within(point[0], point[1]));
        // The head inside, not on the lower edge of a label that stands on it.
        const overHead = (label, x, y) => x <= label.anchorPoint.x && label.anchorPoint.x <= x + label.width && y < label.anchorPoint.y && label.anchorPoint.y < y + label.height;
        for (const label of labels) {
            const row = label.height + 1;
            // Below the head leaves room for the figure under it.
            const below = -(label.height + row / 2);
            const lifts = [0, below];
            for (let rows = 1; rows <= 4; ++rows) {
                lifts.push(rows * row, below - rows * row);
            }
            // On each row straight over the figure first, then with its head under one end of the label.
            const shifts = [0, -label.width / 2 + 4, label.width / 2 - 4];
            // Last, centred on the head, the one place outside the area that it may take.
            lifts.push(-label.height / 2);
            let spot;
            for (const lift of lifts) {
                const shift = shifts.find(candidate => {
                        const x = left(label, candidate);
                        const y = top(label, lift);
                        return free(label, x, y) && (inArea(label, x, y) || overHead(label, x, y));
                    });
                if (shift !== undefined) {
                    spot = {
                        "lift": lift,
                        "shift": shift
                    };
                    break;
                }
            }
            if (label.crowded !== (spot === undefined)) {
                label.crowded = spot === undefined;
            }
            if (spot !== undefined) {
                if (label.lift !== spot.lift) {
                    label.lift = spot.lift;
                }
                if (label.shift !== spot.shift) {
                    label.shift = spot.shift;
                }
                placed.push({
                    "x": left(label, spot.shift),
                    "y": top(label, spot.lift),
                    "width": label.width,
                    "height": label.height
                });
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
