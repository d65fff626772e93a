import QtQuick
import Tarnix.GamePlan
import Tarnix.Ui

// The name over a figure, on a dark backing that reads on the grass, so that the red bold tag stands out. It takes the
// `place` that FigureLabelSpread gives it beside its head, and where that lies off it, a line leads to the head.
Rectangle {
    id: tag

    required property string label
    /// The top of the head: x and y in the parent's pixels; z above 0 while the point lies before the camera.
    property vector3d anchorPoint
    /// The feet, as `anchorPoint`.
    property vector3d footPoint
    /// Degrees that the camera sees up the view, by which a head's size in pixels follows from its distance.
    property real fieldOfView: 60
    /// Whether the figure is there to name.
    property bool wanted: true
    /// Smaller type, for a small view with many names.
    property bool compact: false
    /// Set by FigureLabelSpread: where the label lies, in its parent's pixels, whether that is near its head, and
    /// whether it touches it.
    property rect place
    property bool placed: false
    property bool near: true
    property bool beside: true
    /// Set by FigureLabelSpread where the names find no room as they are: 1 in smaller type, 2 in smaller type on two
    /// lines, broken between words.
    property int step: 0
    /// The label's size at each step.
    readonly property var sizes: {
        const smallerSize = Qt.size(smaller.implicitWidth + 8, smaller.implicitHeight + 2);
        return [compact ? smallerSize : Qt.size(usual.implicitWidth + 8, usual.implicitHeight + 2), smallerSize, Qt.size(broken.contentWidth + 8, broken.contentHeight + 2)];
    }
    /// Whether the head is drawn within the parent.
    readonly property bool headShown: anchorPoint.z > 0 && anchorPoint.x >= 0 && anchorPoint.x <= parent.width && anchorPoint.y >= 0 && anchorPoint.y <= parent.height
    /// The head as drawn, which no label covers, seen from above (its centre at the top) or from the side (its centre
    /// a radius below it): GamePlanFigure's head is 0.21 across its centre; in pixels at least the grid's least step.
    readonly property rect head: {
        const reach = Math.max(Theme.tiny, 0.21 * parent.height / (2 * Math.tan(fieldOfView * Math.PI / 360) * Math.max(1, anchorPoint.z)));
        return Qt.rect(anchorPoint.x - reach, anchorPoint.y - reach, 2 * reach, 3 * reach);
    }
    /// The whole figure as drawn, which no label covers: the head, and a body as wide as the head from it to the feet.
    readonly property rect figure: {
        if (footPoint.z <= 0)
            return head;
        const left = Math.min(head.x, footPoint.x - head.width / 2);
        const top = Math.min(head.y, footPoint.y);
        return Qt.rect(left, top, Math.max(head.x + head.width, footPoint.x + head.width / 2) - left, Math.max(head.y + head.height, footPoint.y) - top);
    }
    readonly property bool present: wanted && label !== "" && headShown

    color: Qt.alpha(Theme.ink, 0.78)
    height: sizes[step].height
    objectName: "figureName"
    radius: 4
    visible: present && placed
    width: sizes[step].width
    x: place.x
    y: place.y

    // The line to the head, from the nearest point of the label's edge, in the own kit's colour rather than the
    // white of the pitch's lines.
    Rectangle {
        readonly property point from: Qt.point(Math.max(0, Math.min(tag.width, tag.anchorPoint.x - tag.x)), Math.max(0, Math.min(tag.height, tag.anchorPoint.y - tag.y)))
        readonly property real dx: tag.anchorPoint.x - tag.x - from.x
        readonly property real dy: tag.anchorPoint.y - tag.y - from.y

        antialiasing: true
        color: Theme.accent
        height: 1
        objectName: "leader"
        rotation: Math.atan2(dy, dx) * 180 / Math.PI
        transformOrigin: Item.Left
        visible: !tag.beside
        width: Math.hypot(dx, dy)
        x: from.x
        y: from.y
    }
    Text {
        id: usual

        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.family
        font.pixelSize: Theme.smallSize
        text: tag.label
        textFormat: Text.RichText
        visible: !tag.compact && tag.step === 0
    }
    Text {
        id: smaller

        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.family
        font.pixelSize: Theme.tinySize
        text: tag.label
        textFormat: Text.RichText
        visible: !usual.visible && tag.step < 2
    }
    Text {
        id: broken

        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.family
        font.pixelSize: Theme.tinySize
        horizontalAlignment: Text.AlignHCenter
        // As narrow as two lines allow, broken between the name's words and never inside one.
        text: FigureLabelPlacer.TwoLines(tag.label, font)
        textFormat: Text.RichText
        visible: tag.step === 2
    }
}
