import QtQuick
import Tarnix.Media as Media
import Tarnix.Shell
import Tarnix.Ui

// The pack reveal: the stadium in its reveal look, and over it the card coming out of its pack.
Item {
    id: page

    required property UXManager navigation
    required property Media.PackOpenerController opener
    required property Media.PackOpenerScreenLayoutController layout
    required property ViewSlot stadium

    readonly property bool wide: width > height

    onWideChanged: layout.LayoutManager(wide ? "Landscape" : "fallback")
    Component.onCompleted: layout.LayoutManager(wide ? "Landscape" : "fallback")

    Repeater {
        model: page.stadium.views

        ViewLoader {
            id: stadiumView

            required property var modelData

            anchors.fill: parent
            view: modelData

            // The stadium's pack camera frames the reveal for the window's shape.
            Binding {
                property: "packFieldOfView"
                target: stadiumView.item
                value: page.layout.fieldOfView
                when: stadiumView.item !== null
            }
        }
    }
    // Below the bar, so that the card never runs under its title on a turned phone.
    RevealCanvas {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        opener: page.opener
    }
    AppBar {
        id: bar

        title: qsTr("Open pack")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            glyph: "replay"
            objectName: "replayPack"
            text: qsTr("Open again")

            onClicked: page.opener.ShowPackOpenerScreen()
        }
    }
}
