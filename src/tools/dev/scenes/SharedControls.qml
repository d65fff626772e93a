import QtQuick
import QtQuick.Controls.Basic
import Tarnix.Ui
import Tarnix.Dev

// The shared controls on one page, for restyling with the scene tool. Every node that an operation is pointed at
// has a name: "controls > filters", "controls > buttons", "controls > stats".
Rectangle {
    id: page

    objectName: "controls"
    color: Theme.background
    height: 640
    width: 412

    ColumnGroup {
        objectName: "content"
        spacing: Theme.gap
        x: Theme.margin
        y: Theme.margin

        Label {
            objectName: "Text"
            size: Theme.titleSize
            strong: true
            text: "Shared controls"
        }

        RowGroup {
            objectName: "buttons"
            spacing: Theme.gap

            Button {
                objectName: "primary"
                text: "Search"
            }
            Button {
                objectName: "secondary"
                primary: false
                text: "Compare"
            }
            Chip {
                objectName: "chip"
                selected: true
                text: "CF"
            }
        }

        Rectangle {
            objectName: "stats"
            clip: true
            color: Theme.panel
            height: statColumn.implicitHeight + 2 * Theme.gap
            radius: Theme.panelRadius
            width: page.width - 2 * Theme.margin

            ColumnGroup {
                id: statColumn

                objectName: "statColumn"
                spacing: Theme.tiny
                x: Theme.gap
                y: Theme.gap

                Repeater {
                    model: [["Speed", 91], ["Finishing", 84], ["Stamina", 72], ["Heading", 58]]

                    StatRow {
                        band: PlayerDisplay.StatColor(modelData[1])
                        name: modelData[0]
                        objectName: "stat " + modelData[0]
                        value: modelData[1]
                        width: page.width - 2 * Theme.margin - 2 * Theme.gap
                    }
                }
            }
        }

        ColumnGroup {
            objectName: "filters"
            spacing: Theme.gap

            Repeater {
                model: ["Overall", "Age", "Height"]

                // A row of a minimum and a maximum: its third child and the node three levels down its second child
                // are the maximum's parts.
                Item {
                    objectName: "filter " + modelData
                    height: Theme.touch
                    width: page.width - 2 * Theme.margin

                    Label {
                        objectName: "Text"
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                    }
                    Item {
                        objectName: "range"
                        height: parent.height
                        width: parent.width * 0.6
                        x: parent.width * 0.3

                        Rectangle {
                            objectName: "Background"
                            anchors.fill: parent
                            color: Theme.raised
                            radius: height / 2

                            TapHandler {}
                        }
                        Item {
                            objectName: "handles"
                            anchors.fill: parent

                            Rectangle {
                                objectName: "Handle"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.text
                                height: Theme.icon
                                radius: height / 2
                                width: height
                                x: parent.width * 0.2
                            }
                            Rectangle {
                                objectName: "Handle"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.accent
                                height: Theme.icon
                                radius: height / 2
                                width: height
                                x: parent.width * 0.7
                            }
                        }
                    }
                    Label {
                        objectName: "maximum"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.secondary
                        text: "99"
                    }
                }
            }
        }

        Row {
            objectName: "layoutTest"
            spacing: Theme.gap

            Switch {
                id: layoutSwitch

                objectName: "layoutSwitch"
                checked: true
                onToggled: layoutTester.DisableLayoutToggleFunction()

                background: Rectangle {
                    color: Theme.raised
                    implicitHeight: Theme.touch
                    implicitWidth: Theme.touch * 2
                    radius: Theme.panelRadius
                }
            }
            TestClicks {
                objectName: "clicks"
                height: Theme.touch
                width: Theme.touch * 2

                Rectangle {
                    anchors.fill: parent
                    color: Theme.accentSoft
                    radius: Theme.panelRadius
                }
                Label {
                    anchors.centerIn: parent
                    text: "Tap"
                }
            }
        }
    }

    TestDisableLayoutElements {
        id: layoutTester

        panel: page
        toggle: layoutSwitch
    }
}
