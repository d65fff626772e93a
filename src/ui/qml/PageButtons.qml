pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// The strip of page numbers below a list. Pages count from 1.
Rectangle {
    id: strip

    property int count: 0
    property int current: 1

    signal chosen(int page)

    color: Theme.panel
    implicitHeight: Theme.touch + 2 * Theme.small
    objectName: "pages"

    onCurrentChanged: buttons.positionViewAtIndex(current - 1, ListView.Center)

    ListView {
        id: buttons

        anchors.centerIn: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        height: Theme.touch
        model: strip.count
        orientation: ListView.Horizontal
        spacing: Theme.small
        width: Math.min(strip.width - 2 * Theme.margin, strip.count * (Theme.touch + spacing) - spacing)

        delegate: Button {
            required property int index

            Accessible.checked: primary
            horizontalPadding: 0
            primary: index + 1 === strip.current
            radius: Theme.cardRadius
            text: index + 1

            onClicked: strip.chosen(index + 1)
        }
    }
}
