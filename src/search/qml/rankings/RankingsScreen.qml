pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Shell
import Tarnix.Ui

ColumnLayout {
    id: screen

    required property UXManager navigation
    required property PlayerCharts charts
    required property RankedPlayers rows
    // On its side even a small phone puts the choices beside the list, which would have no height below them.
    readonly property bool wide: width > 2 * Theme.column || width > height

    component Selector: Pressable {
        id: button

        required property int index
        required property string modelData
        required property Choice choice
        // Until the first choice nothing is ranked, so nothing looks chosen.
        readonly property bool selected: index === choice.current && screen.charts.asked

        Accessible.checked: selected
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        fill: Theme.panel
        outline: selected ? Theme.accent : Theme.none
        text: modelData

        contentItem: Label {
            color: button.selected ? Theme.accent : Theme.text
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallSize
            strong: true
            text: button.text
        }

        onClicked: choice.Choose(index)

        SelectionPulse {
            visible: button.selected
        }
    }

    spacing: 0

    AppBar {
        Layout.fillWidth: true
        title: qsTr("Rankings")

        onLeadingClicked: screen.navigation.BackButton()

        DropDown {
            Accessible.name: qsTr("Sort by")
            Layout.preferredWidth: Math.min(screen.width / 2, Theme.column)
            Layout.rightMargin: Theme.gap
            current: screen.charts.sortOrder.current
            objectName: "sortOrder"
            options: screen.charts.sortOrder.labels

            onChosen: index => screen.charts.sortOrder.Choose(index)
        }
    }
    GridLayout {
        columnSpacing: 0
        columns: screen.wide ? 2 : 1

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: false
            Layout.fillWidth: !screen.wide
            Layout.leftMargin: Theme.margin
            // On a small phone on its side the list keeps the width it has upright.
            Layout.preferredWidth: Math.min(Theme.column, screen.width / 2.5)
            Layout.rightMargin: screen.wide ? 0 : Theme.margin
            Layout.topMargin: Theme.tiny
            spacing: Theme.small

            RowLayout {
                spacing: Theme.tiny

                Repeater {
                    model: screen.charts.ball.labels

                    Selector {
                        id: ball

                        choice: screen.charts.ball
                        topPadding: Theme.margin

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            border.color: Theme.secondary
                            color: Theme.balls[ball.index]
                            height: Theme.gap
                            radius: width / 2
                            width: Theme.gap
                            y: Theme.small
                        }
                    }
                }
            }
            GridLayout {
                columnSpacing: Theme.tiny
                columns: screen.wide ? 5 : 7
                rowSpacing: Theme.tiny

                Repeater {
                    model: screen.charts.position.labels

                    Selector {
                        choice: screen.charts.position
                        objectName: "position" + index
                    }
                }
            }
        }
        RankedList {
            id: list

            objectName: "ranking"
            rowColor: Theme.balls[screen.charts.ball.current]
            rows: screen.rows
            textColor: Theme.ballTexts[screen.charts.ball.current]

            Message {
                glyph: screen.charts.failed ? "error_outline" : "leaderboard"
                objectName: "rankingsMessage"
                text: screen.charts.failed ? "" : qsTr("Choose an overall band and a position.")
                title: screen.charts.failed ? qsTr("The search failed") : screen.charts.asked ? qsTr("No Results") : qsTr("The best of each position")
                visible: list.count === 0
                width: list.width
                y: Theme.row
            }
        }
    }
}
