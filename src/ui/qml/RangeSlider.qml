import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

// Two handles that bound a range of whole numbers.
T.RangeSlider {
    id: slider

    property int low: from
    property int high: to

    signal asked(int low, int high)

    function follow() {
        setValues(low, high);
    }

    bottomInset: topInset
    focusPolicy: Qt.TabFocus
    implicitHeight: Theme.touch
    implicitWidth: Theme.touch
    leftInset: Theme.icon / 2
    rightInset: leftInset
    snapMode: T.RangeSlider.SnapAlways
    stepSize: 1
    topInset: (height - Theme.bar) / 2

    background: Meter {
        start: slider.first.position
        value: slider.second.position
    }
    first.handle: SliderHandle {
        focused: activeFocus
        x: slider.first.position * (slider.width - width)
    }
    second.handle: SliderHandle {
        focused: activeFocus
        x: slider.second.position * (slider.width - width)
    }

    Component.onCompleted: follow()
    first.onMoved: asked(Math.round(first.value), high)
    second.onMoved: asked(low, Math.round(second.value))
    onFromChanged: follow()
    onHighChanged: follow()
    onLowChanged: follow()
    onToChanged: follow()
}
