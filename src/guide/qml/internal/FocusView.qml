pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// One entry: its picture or video, diagrams, description and the animations of the user's controls.
Item {
    id: focus

    required property FocusedScreen view
    required property UXManager navigation
    readonly property bool playsVideo: view.video.toString() !== ""

    Rectangle {
        id: card

        anchors.centerIn: parent
        border.color: Theme.line
        color: Theme.panel
        height: Math.min(column.contentHeight + header.height, focus.height - 2 * Theme.margin)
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
            anchors.topMargin: header.height
            widest: card.width

            Rectangle {
                Layout.fillWidth: true
                // On a wide, low screen the text must still show beside a part of the picture.
                Layout.preferredHeight: Math.min(width * 9 / 16, focus.height * 0.45)
                clip: true
                color: Theme.pitch
                radius: Theme.cardRadius
                visible: focus.playsVideo || focus.view.picture.toString() !== ""

                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    objectName: "focusPicture"
                    source: focus.view.picture
                    sourceSize.width: width
                    visible: !focus.playsVideo
                }
                VideoOutput {
                    id: output

                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                    objectName: "focusVideo"
                    visible: focus.playsVideo
                }
                MediaPlayer {
                    id: clip

                    loops: MediaPlayer.Infinite
                    source: focus.view.video
                    videoOutput: output

                    onErrorOccurred: (error, errorString) => focus.view.VideoFailed(errorString)
                    onSourceChanged: () => {
                        if (clip.source.toString() !== "")
                            clip.play();
                        else
                            clip.stop();
                    }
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
