import QtQuick
import Tarnix.Ui

// The name over a figure, on a dark backing that reads on the grass, so that the red bold tag stands out. It stands
// above `anchorPoint` (the head, in its parent's pixels), lifted by `lift` and moved aside by `shift` where another
// would cover it, and never leaves its parent, nor the pitch across.
Rectangle {
    id: tag

    required property string label
    /// x and y in the parent's pixels; z above 0 while the point lies before the camera.
    property vector3d anchorPoint
    /// Whether the figure is there to name.
    property bool wanted: true
    /// Pixels upward from its place above the head (negative below it), set by FigureLabelSpread.
    property real lift
    /// Pixels rightward from its place centred over the head, set by FigureLabelSpread.
    property real shift
    /// Smaller type, for a small view with many names.
    property bool compact: false
    /// Set by FigureLabelSpread where the names find no room as they are: 1 in smaller type, 2 in smaller type on two
    /// lines, broken between words.
    property int step: 0
    /// The label's size at each step.
    readonly property var sizes: {
        const smallerSize = Qt.size(smaller.implicitWidth + 8, smaller.implicitHeight + 2);
        return [compact ? smallerSize : Qt.size(usual.implicitWidth + 8, usual.implicitHeight + 2), smallerSize, Qt.size(broken.contentWidth + 8, broken.contentHeight + 2)];
    }
    /// Set by FigureLabelSpread when no place near the head is free.
    property bool crowded: false
    /// The span across, in the parent's pixels, that the label keeps within, a margin from its ends: the parent, or
    /// the pitch where it lies within it.
    property real roomLeft: 0
    property real roomRight: parent.width
    readonly property real baseY: anchorPoint.y - height
    readonly property bool present: wanted && label !== "" && anchorPoint.z > 0 && anchorPoint.x >= 0
        && anchorPoint.x <= parent.width && anchorPoint.y >= 0 && anchorPoint.y <= parent.height

    color: Qt.alpha(Theme.ink, 0.78)
    height: sizes[step].height
    objectName: "figureName"
    radius: 4
    visible: present && !crowded
    width: sizes[step].width
    x: across(shift, width)
    y: Math.max(0, Math.min(parent.height - height, baseY - lift))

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
        text: tag.label
        textFormat: Text.RichText
        visible: tag.step === 2
        // About half as wide, so that it takes two lines.
        width: Math.ceil(smaller.implicitWidth * 0.6)
        wrapMode: Text.WordWrap
    }

    // Where the label, `wide` across, stands when moved aside by `shift`, kept within its room.
    function across(shift: real, wide: real): real {
        return Math.max(roomLeft + Theme.tiny, Math.min(roomRight - wide - Theme.tiny, anchorPoint.x - wide / 2 + shift));
    }
}
