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

        title: page.season.failure.failed ? qsTr("Season") : page.season.title
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ScrollColumn {
        id: view

        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "seasonView"
        spacing: Theme.gap
        visible: !page.season.failure.failed

        Panel {
            Layout.fillWidth: true
            objectName: "details"
            title: qsTr("Player")

            Repeater {
                model: page.season.details

                PairRow {
                    required label
                    required value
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

                    required property string label
                    required property string value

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
                            text: total.value
                        }
                        Caption {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: total.label
                        }
                    }
                }
            }
        }
        Repeater {
            model: page.season.blocks

            Panel {
                id: block

                required property RecordRows lines

                required title

                Layout.fillWidth: true
                objectName: "competition"

                Repeater {
                    model: block.lines

                    Item {
                        id: line

                        required property string label
                        required property string value
                        required property bool heading

                        Layout.fillWidth: true
                        implicitHeight: heading ? title.implicitHeight + Theme.small : pair.implicitHeight

                        Overline {
                            id: title

                            anchors.bottom: parent.bottom
                            text: line.label
                            visible: line.heading
                            width: parent.width
                        }
                        PairRow {
                            id: pair

                            label: line.label
                            value: line.value
                            visible: !line.heading
                            width: parent.width
                        }
                    }
                }
            }
        }
    }
    RequestFailed {
        anchors.centerIn: parent
        failure: page.season.failure
        title: qsTr("The season could not be loaded")
        width: Math.min(parent.width - 2 * Theme.margin, Theme.column)
    }
}
