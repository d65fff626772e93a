import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

Dialog {
    id: dialog

    required property OnesignalControllerScript push

    objectName: "notificationPrompt"
    open: push.open

    Message {
        Layout.bottomMargin: Theme.small
        glyph: "notifications_active"
        text: qsTr("Hear at once when new cards and data packs arrive.")
        title: qsTr("Stay up to date")
    }
    Button {
        Layout.fillWidth: true
        objectName: "allow"
        text: qsTr("Allow notifications")

        onClicked: dialog.push.EnableNotificationsButton()
    }
    Button {
        Layout.fillWidth: true
        objectName: "notNow"
        primary: false
        text: qsTr("Not now")

        onClicked: dialog.push.CloseNotificationPrompt()
    }
}
