pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// Both clubs' formations in their shirt colours, from the goal outwards, with their substitutes.
ScrollColumn {
    id: view

    required property var sides
    /// The clubs' names, home first.
    required property var names

    objectName: "lineups"
    spacing: Theme.gap

    onSidesChanged: contentY = 0

    Repeater {
        model: view.sides

        Panel {
            id: half

            required property var modelData
            required property int index

            Layout.fillWidth: true
            objectName: index === 0 ? "homeLineup" : "awayLineup"
            title: view.names[index] + (modelData.formation !== "" ? " · " + modelData.formation : "")
            visible: modelData.rows.length > 0

            Repeater {
                model: half.modelData.rows

                Row {
                    id: line

                    required property var modelData

                    Layout.alignment: Qt.AlignHCenter
                    // The home side fills its rows from the right.
                    layoutDirection: half.index === 0 ? Qt.RightToLeft : Qt.LeftToRight
                    spacing: Theme.small

                    Repeater {
                        model: line.modelData

                        ColumnLayout {
                            id: marker

                            required property var modelData

                            objectName: "marker"
                            spacing: Theme.stroke
                            width: Math.min(Theme.tile, (view.columnWidth - 2 * Theme.gap) / 5 - Theme.small)

                            Rectangle {
                                Layout.alignment: Qt.AlignHCenter
                                border.color: Theme.line
                                border.width: Theme.hairline
                                color: marker.modelData.shirtColor
                                implicitHeight: Theme.chip
                                implicitWidth: Theme.chip
                                objectName: "shirt"
                                radius: width / 2

                                Label {
                                    anchors.centerIn: parent
                                    color: marker.modelData.numberColor
                                    objectName: "number"
                                    strong: true
                                    text: marker.modelData.number
                                }
                            }
                            Caption {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                objectName: "name"
                                text: marker.modelData.name
                            }
                        }
                    }
                }
            }
            Label {
                Layout.topMargin: Theme.small
                strong: true
                text: "Subs"
                visible: half.modelData.substitutes.length > 0
            }
            Caption {
                Layout.fillWidth: true
                objectName: "substitutes"
                text: half.modelData.substitutes.join("\n")
                wrapMode: Text.Wrap
            }
        }
    }
    Message {
        glyph: "groups"
        text: qsTr("The line-ups of this match are not known.")
        title: qsTr("No line-ups")
        visible: view.sides.length > 0 && view.sides[0].rows.length === 0 && view.sides[1].rows.length === 0
    }
}
