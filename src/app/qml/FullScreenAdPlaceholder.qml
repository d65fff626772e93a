import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.Ui

Dialog {
    id: dialog

    required property DesktopAdClient ads

    objectName: "fullScreenAd"
    open: ads.fullScreenUnit !== ""

    Message {
        glyph: "campaign"
        title: qsTr("Placeholder ad: %1").arg(dialog.ads.fullScreenUnit)
    }
    Button {
        Layout.fillWidth: true
        text: qsTr("Close")

        onClicked: dialog.ads.CloseFullScreen()
    }
}
