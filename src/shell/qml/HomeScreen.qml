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
    // The menu's edge: a tab within the margin beside the content, so that it covers no banner, which names what it
    // opens and opens it on a tap as a swipe does.
    Item {
        id: hint

        Accessible.name: label.text
        Accessible.role: Accessible.Button
        anchors.verticalCenter: parent.verticalCenter
        height: label.height + chevron.height + Theme.small + Theme.tiny
        objectName: "swipeHint"
        visible: home.titleScreen.swipeHint
        width: Theme.margin - 2 * Theme.stroke

        // It nudges out of the edge a few times and then rests, so that an idle home screen draws nothing.
        SequentialAnimation on x {
            loops: 3
            running: hint.visible

            NumberAnimation {
                duration: Theme.fade / 2
                easing.type: Easing.InOutQuad
                to: -hint.width / 2
            }
            NumberAnimation {
                duration: Theme.fade / 2
                easing.type: Easing.InOutQuad
                to: 0
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -radius
            color: Theme.accent
            radius: Theme.badgeRadius
        }
        // Upright letters, one under the other, read alike in every language. A mark that lies along the line in
        // horizontal writing, such as the long vowel mark, turns with the line, as vertical writing has it.
        Column {
            id: label

            readonly property string text: qsTr("Menu")
            readonly property string turning: "ー－〜～…‥—–-~()（）「」"

            width: parent.width
            y: Theme.small

            Repeater {
                model: Array.from(label.text)

                Label {
                    required property string modelData

                    color: Theme.ink
                    elide: Text.ElideNone
                    font.capitalization: Font.AllUppercase
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.85
                    objectName: "letter"
                    rotation: label.turning.includes(modelData) ? 90 : 0
                    size: Theme.tinySize
                    strong: true
                    text: modelData
                    width: label.width
                }
            }
        }
        Icon {
            id: chevron

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.tiny
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.ink
            name: "chevron_right"
            size: Theme.gap
        }
        TapHandler {
            onTapped: home.menu.panel.Show()
        }
    }
}
