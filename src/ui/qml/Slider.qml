import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

// Shows `shown` and emits `asked`; the handle stays where its owner says, even when a drag goes further.
T.Slider {
    id: slider

    property real shown: 0
    property color tint: Theme.accent
    property color handleColor: Theme.text
    readonly property real fraction: to > from ? (shown - from) / (to - from) : 0

    signal asked(real value)

    bottomInset: topInset
    focusPolicy: Qt.TabFocus
    implicitHeight: Theme.touch
    implicitWidth: Theme.touch
    leftInset: Theme.icon / 2
    rightInset: leftInset
    snapMode: T.Slider.SnapAlways
    stepSize: 1
    topInset: (height - Theme.bar) / 2

    background: Meter {
        tint: slider.tint
        value: slider.fraction
    }
    handle: SliderHandle {
        color: slider.handleColor
        focused: slider.visualFocus
        x: slider.fraction * (slider.width - width)
    }

    onMoved: asked(value)

    Binding on value {
        restoreMode: Binding.RestoreNone
        value: slider.from + slider.fraction * (slider.to - slider.from)
        when: !slider.pressed
    }
}
