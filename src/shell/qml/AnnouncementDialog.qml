import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.Shell
import Tarnix.Ui

Dialog {
    id: dialog

    required property AnnouncementScript announcement

    objectName: "announcement"
    open: announcement.open

    onDismissed: announcement.CloseAnnouncementScreen()

    // The pictures keep their size while they take no room, since they load only for a size.
    Item {
        Layout.fillWidth: true
        implicitHeight: picture.ready ? picture.height : 0

        // The whole banner, whose words reach its edges; low windows keep room for the buttons.
        WebPicture {
            id: picture

            height: Math.min(width / Theme.bannerAspect, dialog.height / 4)
            objectName: "announcementPicture"
            radius: Theme.cardRadius
            source: dialog.announcement.imageUrl
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }
    Message {
        text: dialog.announcement.description
        title: dialog.announcement.title
    }
    Pressable {
        Layout.fillWidth: true
        enabled: button.ready
        implicitHeight: button.ready ? button.height : 0
        objectName: "announcementLink"
        text: qsTr("Open link")

        onClicked: dialog.announcement.OpenLinkButton()

        WebPicture {
            id: button

            height: Theme.row
            source: dialog.announcement.buttonImageUrl
            width: parent.width
        }
    }
    Button {
        Layout.fillWidth: true
        primary: false
        text: qsTr("Close")

        onClicked: dialog.announcement.CloseAnnouncementScreen()
    }
}
