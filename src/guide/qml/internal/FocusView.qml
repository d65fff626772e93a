pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// One entry: its picture or video, diagrams, description and the animations of the user's controls.
Item {
    id: focus

    required property FocusedScreen view
    required property UXManager navigation
    readonly property bool playsVideo: view.videoShown

    Rectangle {
        id: card

        anchors.centerIn: parent
        border.color: Theme.line
        color: Theme.panel
        height: Math.min(column.contentHeight + header.height + radius / 2, focus.height - 2 * Theme.margin)
        objectName: "focusView"
        radius: Theme.panelRadius
        width: Math.min(focus.width - 2 * Theme.margin, Theme.readingWidth)

        MouseArea {
            anchors.fill: parent
        }
        AppBar {
            id: header

            leadingGlyph: "close"
            leadingName: qsTr("Close")
            title: focus.view.title
            width: parent.width

            onLeadingClicked: focus.navigation.BackButton()
        }
        ScrollColumn {
            id: column

            anchors.fill: parent
            // What scrolls past the bottom stays clear of the rounded corners.
            anchors.bottomMargin: card.radius / 2
            anchors.topMargin: header.height
            widest: card.width

            Rectangle {
                Layout.fillWidth: true
                // On a wide, low screen the text must still show beside a part of the picture.
                Layout.preferredHeight: Math.min(width * 9 / 16, focus.height * 0.45)
                clip: true
                color: Theme.pitch
                radius: Theme.cardRadius
                visible: focus.playsVideo || focus.view.pictureShown

                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    objectName: "focusPicture"
                    source: focus.view.picture
                    sourceSize.width: width
                    visible: !focus.playsVideo
                }
                // The player, with all that it loads, is built for the first video only.
                ViewLoader {
                    anchors.fill: parent
                    view: ({
                            "source": Qt.resolvedUrl("VideoClip.qml"),
                            "objects": {
                                "view": focus.view
                            }
                        })
                    visible: focus.playsVideo
                    wanted: focus.playsVideo
                }
            }
            Repeater {
                model: focus.view.diagrams

                DiagramView {
                    required property var modelData

                    keys: modelData
                    objectName: "focusDiagram"
                }
            }
            Label {
                Layout.fillWidth: true
                color: Theme.secondary
                objectName: "focusDescription"
                text: focus.view.description
                visible: text !== ""
                wrapMode: Text.Wrap
            }
            PadAnimation {
                Layout.fillWidth: true
                player: focus.view.consoleAnimation
                visible: focus.view.consoleAnimation.loaded && !focus.view.mobileFirst
            }
            TouchAnimation {
                Layout.fillWidth: true
                player: focus.view.mobileAnimation
                visible: focus.view.mobileAnimation.loaded
            }
            PadAnimation {
                Layout.fillWidth: true
                player: focus.view.consoleAnimation
                visible: focus.view.consoleAnimation.loaded && focus.view.mobileFirst
            }
        }
    }
}
