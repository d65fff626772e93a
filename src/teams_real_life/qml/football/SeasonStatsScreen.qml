pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.TeamsRealLife
import Tarnix.Ui

// The real player's season: who he is, his totals, and a block for each competition.
Item {
    id: page

    required property UXManager navigation
    required property RLPlayerFocusScreen season

    Connections {
        function onFilled() {
            view.contentY = 0;
        }

        target: page.season
    }
    AppBar {
        id: bar

        title: page.season.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ScrollColumn {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "seasonView"
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            objectName: "details"
            title: qsTr("Player")

            Repeater {
                model: page.season.details

                PairRow {
                    required property var modelData

                    label: modelData.label
                    value: modelData.value
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.small
            columns: view.columnWidth >= Theme.readingWidth ? 6 : 3
            objectName: "totals"
            rowSpacing: Theme.small

            Repeater {
                model: page.season.totals

                Rectangle {
                    id: total

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.panel
                    implicitHeight: Theme.tile
                    radius: Theme.cardRadius

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 0
                        width: parent.width - Theme.small

                        Label {
                            Layout.fillWidth: true
                            color: Theme.accent
                            horizontalAlignment: Text.AlignHCenter
                            objectName: "value"
                            size: Theme.titleSize
                            strong: true
                            text: total.modelData.value
                        }
                        Caption {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: total.modelData.label
                        }
                    }
                }
            }
        }
        Repeater {
            model: page.season.blocks

            Panel {
                id: block

                required property var modelData

                Layout.fillWidth: true
                objectName: "competition"
                title: modelData.title

                Repeater {
                    model: block.modelData.sections

                    ColumnLayout {
                        id: section

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 0

                        Overline {
                            Layout.topMargin: Theme.small
                            text: section.modelData.title
                            visible: text !== ""
                        }
                        Repeater {
                            model: section.modelData.rows

                            PairRow {
                                required property var modelData

                                label: modelData.label
                                value: modelData.value
                            }
                        }
                    }
                }
            }
        }
    }
}
