import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnix.Ui

// A scrolling column, centred and no wider than `widest`.
Flickable {
    id: view

    property real widest: Theme.readingWidth
    property real padding: Theme.margin
    property alias spacing: column.spacing
    // Whether its bar shows only while it moves, or wherever there is more to scroll to.
    property int barPolicy: T.ScrollBar.AsNeeded
    readonly property real columnWidth: Math.min(width - 2 * padding, widest)
    default property alias content: column.data

    function scrollToTop() {
        cancelFlick();
        contentY = 0;
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.implicitHeight + padding + column.y
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    implicitHeight: contentHeight

    T.ScrollBar.vertical: ScrollBar {
        policy: view.barPolicy
    }

    ColumnLayout {
        id: column

        spacing: Theme.gap
        width: view.columnWidth
        x: (view.width - width) / 2
        y: Theme.small
    }
}
