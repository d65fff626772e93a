import QtQuick
import QtQuick.Controls.Basic
import Tarnix.Dev

Rectangle {
    id: root

    property int presses: 0
    property int deepPresses: 0
    property QtObject tester: TestDisableLayoutElements {
        panel: row
        toggle: toggle
    }

    objectName: "root"
    color: "white"
    height: 400
    width: 400

    Item {
        objectName: "outer"

        Rectangle {
            objectName: "Background"
            color: "red"
            height: 50
            width: 50

            MouseArea {
                anchors.fill: parent
                onPressed: root.presses++
            }
        }
        Item {
            objectName: "inner"

            Rectangle {
                objectName: "deep"
                color: "blue"
                height: 50
                width: 50
                x: 100

                MouseArea {
                    anchors.fill: parent
                    onPressed: root.deepPresses++
                }
                Rectangle {
                    objectName: "deepest"
                    color: "green"
                    height: 10
                    width: 10
                }
            }
            Text {
                objectName: "Text"
                color: "grey"
                font.pixelSize: 12
                text: "inner"
                y: 60
            }
            Text {
                objectName: "text"
                color: "grey"
                font.pixelSize: 12
                text: "lower case"
                y: 80
            }
        }
    }
    RowGroup {
        id: row

        objectName: "row"
        clip: true
        spacing: 10
        y: 200

        Rectangle {
            height: 30
            width: 30
        }
        Rectangle {
            objectName: "second"
            height: 30
            width: 30
        }
    }
    Switch {
        id: toggle

        objectName: "toggle"
        checked: false
        y: 250

        background: Rectangle {
            color: "grey"
            implicitHeight: 30
            implicitWidth: 60
        }
    }
    TestClicks {
        objectName: "clicks"
        height: 50
        width: 50
        x: 300
        y: 300
    }
}
