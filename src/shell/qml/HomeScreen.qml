pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

// A section with nothing to show has no height, and then takes no room.
Item {
    id: home

    required property TitleScreen titleScreen
    required property MainMenu menu

    AppBar {
        id: bar

        leadingGlyph: "menu"
        leadingName: qsTr("Menu")
        title: "Tarnix"
        width: parent.width

        NumberAnimation on opacity {
            duration: Theme.fade
            easing.type: Easing.OutCubic
            from: 0
            to: 1
        }

        onLeadingClicked: home.menu.panel.Show()

        Repeater {
            model: home.titleScreen.actions.views

            ViewLoader {
                required property var modelData

                view: modelData
            }
        }
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "homeSections"
        spacing: Theme.margin
        widest: Theme.pageWidth

        Repeater {
            model: home.titleScreen.sections.views

            ViewLoader {
                required property var modelData

                Layout.fillWidth: true
                view: modelData
                visible: implicitHeight > 0
            }
        }
    }
    // The menu's edge: it says what lies behind it, sits low beside the lists rather than over the featured banner,
    // and opens the menu on a tap as a swipe does.
    Pressable {
        id: hint

        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height / 5
        fill: Theme.accent
        leftPadding: Theme.small + Theme.gap
        objectName: "swipeHint"
        radius: Theme.small
        rightPadding: Theme.small
        text: qsTr("Menu")
        verticalPadding: Theme.tiny
        visible: home.titleScreen.swipeHint
        x: -Theme.small

        contentItem: Row {
            spacing: Theme.tiny

            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.ink
                size: Theme.smallSize
                strong: true
                text: hint.text
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.ink
                name: "chevron_right"
                size: Theme.smallIcon
            }
        }

        // It nudges a few times and then rests, so that an idle home screen draws nothing.
        SequentialAnimation on x {
            loops: 3
            running: hint.visible

            NumberAnimation {
                duration: Theme.fade / 2
                easing.type: Easing.InOutQuad
                to: Theme.small
            }
            NumberAnimation {
                duration: Theme.fade / 2
                easing.type: Easing.InOutQuad
                to: -Theme.small
            }
        }

        onClicked: home.menu.panel.Show()
    }
}
