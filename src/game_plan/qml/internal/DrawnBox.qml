import QtQuick
import QtQuick3D
import Tarnix.GamePlan

// A box of a 3D scene as its view draws it, laid over the view: the rectangle round its eight corners, or none while
// any of them lies behind the camera or while the view has drawn no frame. Names over figures keep clear of it.
Item {
    id: box

    required property View3D view3d
    /// The node in whose frame `centre` and `size` count.
    required property Node node
    property vector3d centre
    property vector3d size
    /// Whether the box is drawn now.
    property bool shown: true
    /// The count of frames that the view has drawn: a view maps its points with the camera of the frame it last drew,
    /// so that the box is mapped again after each, and every point to the view's corner before the first.
    property int frame: 0
    readonly property rect drawn: {
        if (!shown || frame === 0) {
            return Qt.rect(0, 0, 0, 0);
        }
        const inView = FigureLabelPlacer.DrawnBox(view3d, node, centre, size);
        if (inView.width <= 0) {
            return Qt.rect(0, 0, 0, 0);
        }
        const origin = view3d.mapToItem(box.parent, inView.x, inView.y);
        return Qt.rect(origin.x, origin.y, inView.width, inView.height);
    }

    height: drawn.height
    visible: drawn.width > 0
    width: drawn.width
    x: drawn.x
    y: drawn.y
}
