import QtQuick
import Tarnix.Platform
import Tarnix.Ui

Rectangle {
    id: banner

    required property DesktopAdClient ads

    color: Theme.raised
    implicitHeight: visible ? 50 : 0
    objectName: "banner"
    visible: ads.bannerUnit !== ""

    Caption {
        anchors.centerIn: parent
        text: qsTr("Placeholder ad: %1").arg(banner.ads.bannerUnit)
    }
}
