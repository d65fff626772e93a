pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// Short texts that wrap like words.
Flow {
    property alias texts: repeater.model

    Layout.fillWidth: true
    spacing: Theme.tiny + Theme.stroke

    Repeater {
        id: repeater

        Rectangle {
            id: tag

            required property string modelData

            color: Theme.raised
            height: Theme.displaySize
            radius: Theme.badgeRadius
            width: label.implicitWidth + Theme.margin

            Label {
                id: label

                anchors.centerIn: parent
                size: Theme.smallSize
                text: tag.modelData
            }
        }
    }
}
