import QtQuick
import Tarnix.Search
import Tarnix.Ui

IconButton {
    required property ShortListController shortList

    glyph: "bookmarks"
    objectName: "shortListButton"
    text: qsTr("Shortlist")

    onClicked: shortList.panel.Show()
}
