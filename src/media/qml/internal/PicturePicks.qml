import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarnix.Media as Media
import Tarnix.Ui

// The two ways to put a picture of one's own into one place of the card.
RowLayout {
    id: row

    required property Media.ScreenShotHelperController saver
    required property Media.OpenFileBrowser fileBrowser
    required property int target
    required property string text

    Layout.fillWidth: true

    Label {
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: row.text
    }
    IconButton {
        glyph: "photo_library"
        objectName: "gallery"
        text: qsTr("From the gallery")

        onClicked: gallery.open()
    }
    IconButton {
        glyph: "folder_open"
        objectName: "files"
        text: qsTr("From the files")

        onClicked: [row.fileBrowser.OpenFileBrowserFunc, row.fileBrowser.OpenFileBrowserLogo, row.fileBrowser.OpenFileBrowserBackground, row.fileBrowser.OpenFileBrowserForeground][row.target]()
    }
    FileDialog {
        id: gallery

        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg)")]
        title: qsTr("Pick an Image")

        onAccepted: row.saver.PickImage(row.target, selectedFile)
    }
}
