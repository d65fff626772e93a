pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

ColumnLayout {
    id: marks

    required property PlayerPotentials card
    required property CardNames names

    spacing: Theme.tiny

    Repeater {
        model: 3

        RowLayout {
            id: row

            required property int index
            readonly property int count: marks.card.figures.inspire[index]

            spacing: 0

            Label {
                Layout.fillWidth: true
                text: marks.names.inspire[row.index]
            }
            Repeater {
                model: 2

                Icon {
                    required property int index

                    color: index < row.count ? Theme.star : Theme.line
                    name: index < row.count ? "star" : "star_border"
                    size: Theme.titleSize
                }
            }
        }
    }
}
