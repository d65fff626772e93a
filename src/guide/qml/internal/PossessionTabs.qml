pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Ui

// The two panels of a category; the marked tab is the panel shown.
RowLayout {
    id: tabs

    required property GuideController guide

    spacing: Theme.small

    Repeater {
        model: [{
                "button": tabs.guide.inPossessionButton,
                "text": qsTr("In possession")
            }, {
                "button": tabs.guide.outPossessionButton,
                "text": qsTr("Out of possession")
            }]

        Chip {
            id: tab

            required property var modelData

            Layout.fillWidth: true
            objectName: modelData.button.objectName
            selected: modelData.button.marked
            text: modelData.text

            onClicked: modelData.button.PossessionButtonClicked()

            SelectionPulse {
                anchors.margins: tab.topInset
                radius: height / 2
                visible: tab.selected
            }
        }
    }
}
