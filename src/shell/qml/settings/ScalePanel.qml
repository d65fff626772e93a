import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

// It undoes the interface's scale for itself, so that the slider stays under the finger.
Item {
    id: root

    required property UIScale uiScale

    visible: uiScale.open

    MouseArea {
        anchors.fill: panel
        scale: panel.scale
        transformOrigin: panel.transformOrigin
    }
    Panel {
        id: panel

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin / Theme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        border.color: Theme.line
        color: Theme.raised
        objectName: "scalePanel"
        scale: 1 / Theme.scale
        title: qsTr("Interface scale")
        transformOrigin: Item.Bottom
        width: Theme.column

        RowLayout {
            spacing: Theme.gap

            Slider {
                Accessible.name: qsTr("Interface scale")
                Layout.fillWidth: true
                from: root.uiScale.smallest
                objectName: "scaleSlider"
                shown: root.uiScale.factor
                stepSize: 0.05
                to: root.uiScale.largest

                onAsked: value => root.uiScale.UIScaleSlider(value)
            }
            Button {
                objectName: "default"
                text: qsTr("Default")

                onClicked: root.uiScale.DefaultUIButton()
            }
        }
    }
}
