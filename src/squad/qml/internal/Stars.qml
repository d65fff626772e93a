pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Ui

// Five stars, of which `count` are lit.
Row {
    id: stars

    property int count: 0
    property int size: Theme.smallIcon

    Accessible.name: qsTr("%n stars", "", count)
    spacing: 0

    Repeater {
        model: 5

        Icon {
            required property int index

            color: index < stars.count ? Theme.star : Theme.line
            name: index < stars.count ? "star" : "star_border"
            size: stars.size
        }
    }
}
