import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// A featured group under the pictures of its first card.
Pressable {
    id: tile

    required property var modelData

    bottomPadding: Theme.tiny
    objectName: "groupTile"
    text: modelData.name

    contentItem: Column {
        spacing: Theme.small

        CardArt {
            card: tile.modelData.face
            faceSize: height - Theme.small
            height: Theme.smallCard
            radius: Theme.cardRadius
            width: parent.width

            WebPicture {
                anchors.fill: parent
                crop: true
                radius: Theme.cardRadius
                source: tile.modelData.face.foreground
            }
        }
        Label {
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallSize
            strong: true
            text: tile.text
            width: parent.width
        }
    }

    onClicked: modelData.button.Click()
}
