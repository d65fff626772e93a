import QtQuick
import Tarnix.Ui

// Keeps the name labels of `repeater` on their figures and from covering one another. After every frame that the
// window draws while `running`, the labels map their figures again (a 3D view maps its points with the camera of the
// frame it last drew, so that `frame` is 0 until it has drawn one), and from the lowest on the screen up each takes
// the first free place of: above its figure's head, just below it, then one row higher or lower, and so on up to
// four rows; on each, straight over the head or with the head under either end of it. Where an `area` is given, each
// of these places lies wholly inside it; a label that finds none there may still lie over its own head. Where a label
// finds no place near its figure, all try again in smaller type, then on two lines, and one that still finds none
// waits, hidden, until there is room. Once nothing moves, no frame is drawn and nothing runs.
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
        labels.sort((a, b) => b.anchorPoint.y - a.anchorPoint.y);
        if (labels.length === 0) {
            return;
        }
        const cleared = [];
        for (let i = 0; i < keepClear.length; ++i) {
            const item = keepClear[i];
            if (item && item.visible) {
                cleared.push(item.mapToItem(labels[0].parent, 0, 0, item.width, item.height));
            }
        }
        // Whether a point lies inside the area, on the inner side of each of its edges.
        const turn = area.length < 3 ? 0 : Math.sign((area[1].x - area[0].x) * (area[2].y - area[1].y) - (area[1].y - area[0].y) * (area[2].x - area[1].x));
        const within = (x, y) => area.every((from, i) => {
                const to = area[(i + 1) % area.length];
                return turn * ((to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x)) >= 0;
            });
        // Each label's place at a step of its type (as the label's `step`): a spot of lift and shift, or none.
        const placeAll = step => {
            const placed = cleared.slice();
            const spots = [];
            for (const label of labels) {
                const size = label.sizes[step];
                // Where the label stands with a lift and a shift, kept on the screen as the label keeps itself.
                const top = lift => Math.max(0, Math.min(label.parent.height - size.height, label.anchorPoint.y - size.height - lift));
                const left = shift => label.across(shift, size.width);
                const free = (x, y) => placed.every(other => x >= other.x + other.width || other.x >= x + size.width
                        || y >= other.y + other.height || other.y >= y + size.height);
                const inArea = (x, y) => turn === 0 || [[x, y], [x + size.width, y], [x, y + size.height], [x + size.width, y + size.height]].every(point => within(point[0], point[1]));
                // The head inside, not on the lower edge of a label that stands on it.
                const overHead = (x, y) => x <= label.anchorPoint.x && label.anchorPoint.x <= x + size.width && y < label.anchorPoint.y && label.anchorPoint.y < y + size.height;
                const row = size.height + 1;
                // Below the head leaves room for the figure under it.
                const below = -(size.height + row / 2);
                const lifts = [0, below];
                for (let rows = 1; rows <= 4; ++rows) {
                    lifts.push(rows * row, below - rows * row);
                }
                // On each row straight over the figure first, then with its head under one end of the label.
                const shifts = [0, -size.width / 2 + 4, size.width / 2 - 4];
                // Last, centred on the head, the one place outside the area that it may take.
                lifts.push(-size.height / 2);
                let spot;
                for (const lift of lifts) {
                    const shift = shifts.find(candidate => {
                            const x = left(candidate);
                            const y = top(lift);
                            return free(x, y) && (inArea(x, y) || overHead(x, y));
                        });
                    if (shift !== undefined) {
                        spot = {
                            "lift": lift,
                            "shift": shift
                        };
                        placed.push({
                            "x": left(shift),
                            "y": top(lift),
                            "width": size.width,
                            "height": size.height
                        });
                        break;
                    }
                }
                spots.push(spot);
            }
            return spots;
        };
        const waiting = spots => spots.filter(spot => spot === undefined).length;
        let step = 0;
        let spots = placeAll(0);
        for (let next = 1; next < 3 && waiting(spots) > 0; ++next) {
            const smaller = placeAll(next);
            if (waiting(smaller) < waiting(spots)) {
                step = next;
                spots = smaller;
            }
        }
        labels.forEach((label, i) => {
            const spot = spots[i];
            if (label.step !== step) {
                label.step = step;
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
            }
        });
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
