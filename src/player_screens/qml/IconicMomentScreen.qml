import QtQuick
import Tarnix.Platform
import Tarnix.PlayerScreens
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: page

    required property UXManager navigation
    required property IconicMomentImageViewer viewer

    AppBar {
        id: bar

        title: qsTr("Iconic moment")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    Spinner {
        anchors.centerIn: picture
        visible: !picture.ready && !picture.failed
    }
    Message {
        anchors.centerIn: picture
        glyph: "broken_image"
        objectName: "momentFailed"
        text: qsTr("Check the connection and open it again.")
        title: qsTr("The picture did not load")
        visible: picture.failed
        width: Math.min(picture.width, Theme.column)
    }
    WebPicture {
        id: picture

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: bar.height
        objectName: "moment"
        radius: Theme.panelRadius
        source: page.viewer.picture
    }
}
