pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// Pages that turn by themselves while they are in view, unless they only `turn` by a swipe, and wait longer after one.
ListView {
    id: pager

    property bool swiped: false
    property bool turns: true

    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    highlightMoveDuration: 2 * Theme.slide
    highlightRangeMode: ListView.StrictlyEnforceRange
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem

    // A model filled after the view was made leaves it without a current page, which then neither the dots nor a
    // swipe would follow.
    onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
    onDragStarted: swiped = true

    Timer {
        interval: pager.swiped ? 2 * Theme.pageTurn : Theme.pageTurn
        repeat: true
        running: pager.turns && pager.visible && pager.count > 1 && !pager.dragging

        onTriggered: {
            pager.swiped = false;
            pager.currentIndex = (pager.currentIndex + 1) % pager.count;
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.small
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.tiny
        visible: pager.count > 1 && width < pager.width

        Repeater {
            model: pager.count

            Rectangle {
                required property int index

                color: index === pager.currentIndex ? Theme.accent : Theme.pressed
                height: Theme.bar
                radius: height / 2
                width: index === pager.currentIndex ? Theme.margin : height
            }
        }
    }
}
