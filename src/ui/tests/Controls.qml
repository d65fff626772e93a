import QtQuick
import Tarnix.Ui

Window {
    id: root

    property string events
    property bool panelOpen: false
    property int level: 2
    property int low: 0
    property int high: 10
    property int option: 0

    height: 500
    visible: true
    width: 400

    ScrollColumn {
        anchors.fill: parent
        padding: 40

        Item {
            implicitHeight: 100
            implicitWidth: 300
            objectName: "card"

            LongPressArea {
                onLongPress: root.events += "long "
                onShortPress: root.events += "short "
            }
        }
        Slider {
            implicitWidth: 300
            objectName: "slider"
            shown: root.level
            to: 10

            onAsked: value => root.level = Math.min(value, 6)
        }
        RangeSlider {
            high: root.high
            implicitWidth: 300
            low: root.low
            objectName: "range"
            to: 10

            onAsked: (low, high) => {
                root.low = low;
                root.high = high;
            }
        }
        DropDown {
            current: root.option
            objectName: "dropDown"
            options: ["One", "<b>Two</b>"]

            onChosen: index => root.option = index
        }
        Item {
            implicitHeight: 1000
        }
    }
    SidePanel {
        open: root.panelOpen
        swipeZone: 20

        onAsked: open => root.panelOpen = open

        Button {
            objectName: "inPanel"
            text: "Inside"
            width: parent.width

            onClicked: root.events += "inside "
        }
    }
}
