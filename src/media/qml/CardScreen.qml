import QtQuick
import QtQuick.Layouts
import Tarnix.Media as Media
import Tarnix.Shell
import Tarnix.Ui

// The card creator: the card alone with its save buttons, or beside its edit panel.
Item {
    id: page

    required property UXManager navigation
    required property Media.PlayerCard card
    required property Media.PlayerCardEditMode editMode
    required property Media.PlayerBackGroundTextureDownloader downloader
    required property Media.ScreenShotHelperController saver
    required property Media.OpenFileBrowser fileBrowser
    required property Media.PackOpenerController opener

    readonly property bool wide: width > height
    readonly property bool viewing: editMode.mode === Media.PlayerCardEditMode.View
    readonly property real cardWidth: face.width * face.scale
    readonly property real groupX: (width - cardWidth - Theme.large - actions.width) / 2

    AppBar {
        id: bar

        title: page.saver.recording ? qsTr("Recording") : page.viewing ? qsTr("Card") : qsTr("Edit card")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            glyph: "edit"
            objectName: "editCard"
            text: qsTr("Edit")
            visible: page.viewing

            onClicked: page.editMode.EditMode()
        }
        IconButton {
            glyph: "check"
            objectName: "doneEditing"
            text: qsTr("Done")
            visible: !page.viewing

            onClicked: page.editMode.ViewCardMode()
        }
    }
    // The card's own frame, fitted into what the panel leaves.
    Item {
        id: stage

        height: page.wide ? page.height - bar.height : (page.viewing ? actions.y - bar.height : (page.height - bar.height) * 0.5)
        width: page.wide ? (page.viewing ? page.width - actions.width - 2 * Theme.margin - Theme.large : page.width / 2) : page.width
        // On a wide screen the card and its buttons stand together in the middle.
        x: page.wide && page.viewing ? page.groupX - (width - page.cardWidth) / 2 : 0
        y: bar.height

        CardFace {
            id: face

            anchors.centerIn: parent
            card: page.card
            editMode: page.editMode
            scale: Math.min((stage.width - 2 * Theme.margin) / width, (stage.height - 2 * Theme.margin) / height)
        }
    }
    // Below the card, or beside it in landscape.
    GridLayout {
        id: actions

        columnSpacing: Theme.small
        columns: page.wide ? 1 : 3
        objectName: "savePanel"
        rowSpacing: Theme.small
        visible: page.viewing
        x: page.wide ? page.groupX + page.cardWidth + Theme.large : (page.width - width) / 2
        y: page.wide ? bar.height + (page.height - bar.height - height) / 2 : page.height - height - Theme.margin

        Button {
            Layout.fillWidth: true
            enabled: !page.saver.saving
            objectName: "saveCard"
            text: qsTr("Save")

            onClicked: page.saver.SavePlayerCard(face)
        }
        Button {
            id: record

            Layout.fillWidth: true
            // While it records, the button blinks and is the way to stop and keep the last seconds.
            outline: page.saver.recording ? Theme.worse : Theme.none
            objectName: "recordGif"
            primary: false
            text: page.saver.recording ? qsTr("Save GIF") : qsTr("Record")

            contentItem: Item {
                implicitHeight: recordText.implicitHeight
                implicitWidth: recordText.implicitWidth + (dot.visible ? dot.width + Theme.small : 0)

                Rectangle {
                    id: dot

                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.worse
                    height: Theme.gap
                    objectName: "recordingBadge"
                    radius: height / 2
                    visible: page.saver.recording
                    width: height
                    x: (parent.width - parent.implicitWidth) / 2

                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        running: dot.visible

                        NumberAnimation {
                            duration: Theme.fade / 2
                            to: 0.25
                        }
                        NumberAnimation {
                            duration: Theme.fade / 2
                            to: 1
                        }
                    }
                }
                Label {
                    id: recordText

                    anchors.verticalCenter: parent.verticalCenter
                    strong: true
                    text: record.text
                    x: dot.visible ? dot.x + dot.width + Theme.small : (parent.width - implicitWidth) / 2
                }
            }

            onClicked: page.saver.recording ? page.saver.SaveGif() : page.saver.StartRecordingGif(face)
        }
        Button {
            Layout.fillWidth: true
            objectName: "openPack"
            primary: false
            text: qsTr("Open pack")
            visible: page.opener.available

            onClicked: page.opener.OpenPlayerPack()
        }
    }
    EditPanel {
        id: panel

        card: page.card
        downloader: page.downloader
        editMode: page.editMode
        fileBrowser: page.fileBrowser
        saver: page.saver
        height: page.wide ? page.height - bar.height : page.height - stage.y - stage.height
        visible: !page.viewing
        width: page.wide ? page.width / 2 : page.width
        x: page.wide ? page.width / 2 : 0
        y: page.wide ? bar.height : stage.y + stage.height
    }
    FileBrowser {
        anchors.fill: parent
        browser: page.fileBrowser
        visible: page.fileBrowser.open
    }
}
