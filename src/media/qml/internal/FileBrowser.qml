import QtQuick
import Qt.labs.folderlistmodel
import Tarnix.Media as Media
import Tarnix.Ui

// The in-app file picker: folders and pictures of the device, one window at a time.
Rectangle {
    id: window

    required property Media.OpenFileBrowser browser

    color: Theme.background
    objectName: "fileBrowser"

    onVisibleChanged: if (visible) folders.folder = browser.iniPath

    // Taps must not reach the card below.
    MouseArea {
        anchors.fill: parent
    }
    AppBar {
        id: bar

        leadingGlyph: "close"
        leadingName: qsTr("Close")
        title: qsTr("Pick an Image")
        width: parent.width

        onLeadingClicked: window.browser.Close()

        IconButton {
            glyph: "arrow_upward"
            objectName: "folderUp"
            text: qsTr("Up")

            onClicked: folders.folder = folders.parentFolder
        }
        IconButton {
            glyph: "photo_album"
            objectName: "albumFolder"
            text: qsTr("Album")

            onClicked: {
                window.browser.SetDefaultPath();
                folders.folder = window.browser.iniPath;
            }
        }
    }
    Caption {
        id: where

        elide: Text.ElideMiddle
        // A folder that is not there leaves the model without one; the caption still says which was asked for.
        text: String(String(folders.folder) !== "" ? folders.folder : window.browser.iniPath).replace("file://", "")
        width: parent.width - 2 * Theme.margin
        x: Theme.margin
        y: bar.height
    }
    Message {
        anchors.centerIn: list
        glyph: "image_not_supported"
        text: qsTr("PNG and JPG pictures show here.")
        title: folders.status === FolderListModel.Ready ? qsTr("No pictures in this folder") : qsTr("This folder cannot be opened")
        visible: folders.status !== FolderListModel.Loading && folders.count === 0
        width: Math.min(list.width, Theme.column)
    }
    ListView {
        id: list

        anchors.fill: parent
        anchors.topMargin: where.y + where.height + Theme.small
        // Another folder may have fewer files: rows are built only as they come into view (see ScrollList).
        cacheBuffer: 0
        clip: true
        objectName: "files"

        model: FolderListModel {
            id: folders

            nameFilters: window.browser.filters
            showDirsFirst: true
            showDotAndDotDot: false
        }
        delegate: ListRow {
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            glyph: fileIsDir ? "folder" : "image"
            objectName: fileName
            text: fileName
            width: list.width // qmllint disable unqualified

            onClicked: fileIsDir ? folders.folder = fileUrl : window.browser.OnPathSelected(fileUrl) // qmllint disable unqualified
        }
    }
}
