import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// A side's card or its empty place; a tap chooses another player for it.
ColumnLayout {
    id: side

    required property PlayerPotentials card
    property string title
    property color tint: Theme.accent
    property real cardWidth

    signal chosen

    Layout.fillWidth: false
    spacing: Theme.tiny

    Label {
        Layout.preferredWidth: side.cardWidth
        color: side.tint
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.tinySize
        size: Theme.smallSize
        strong: true
        text: side.title
        visible: text !== ""
    }
    Pressable {
        fill: Theme.panel
        implicitHeight: picture.implicitHeight
        implicitWidth: side.cardWidth
        objectName: "choose"
        outline: side.card.filled ? Theme.none : side.tint
        text: qsTr("Choose a player")

        onClicked: side.chosen()

        Icon {
            anchors.centerIn: parent
            color: side.tint
            name: "person_add"
            size: Theme.chip
        }
        PlayerCard {
            id: picture

            card: side.card.face
            visible: side.card.filled
            width: side.cardWidth
        }
    }
}
