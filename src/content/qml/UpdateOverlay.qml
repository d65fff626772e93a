import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

Dialog {
    id: dialog

    required property UpdatePanel panel

    objectName: "updatePanel"
    open: panel.shown

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.gap
        visible: !dialog.panel.failed
    }
    Message {
        glyph: dialog.panel.failed ? "cloud_off" : ""
        text: dialog.panel.progressText
        title: dialog.panel.failed ? qsTr("The update failed") : qsTr("Updating")
    }
    Meter {
        Layout.fillWidth: true
        value: dialog.panel.progress
        visible: dialog.panel.progress >= 0
    }
    RowLayout {
        Layout.topMargin: Theme.small
        spacing: Theme.small
        visible: dialog.panel.failed

        Button {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: "ok"
            primary: false
            text: qsTr("OK")

            onClicked: dialog.panel.PressOk()
        }
        Button {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: "retry"
            text: qsTr("Retry")

            onClicked: dialog.panel.PressRetry()
        }
    }
    Button {
        Layout.fillWidth: true
        objectName: "cancel"
        primary: false
        text: qsTr("Cancel")
        visible: dialog.panel.cancellable

        onClicked: dialog.panel.PressCancel()
    }
}
