import QtQuick
import Tarnix.Content
import Tarnix.Ui

// It takes room only once its picture is there.
Item {
    id: root

    required property HomeScreenNoticeController notice

    implicitHeight: banner.ready ? banner.height : 0

    PictureButton {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        height: width / Theme.bannerAspect
        objectName: "notice"
        source: root.notice.image
        text: qsTr("Notice")
        width: Math.min(root.width || Theme.column, Theme.readingWidth)

        onClicked: root.notice.CallToAction()
    }
}
