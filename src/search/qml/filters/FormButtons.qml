import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// The foot of a search form. Its buttons take the focus, which commits a number that is still being typed.
RowLayout {
    id: buttons

    signal defaultsWanted
    signal searchWanted

    Layout.alignment: Qt.AlignHCenter
    Layout.margins: Theme.small
    spacing: Theme.small

    Button {
        focusPolicy: Qt.StrongFocus
        objectName: "defaults"
        primary: false
        text: qsTr("Defaults")

        onClicked: buttons.defaultsWanted()
    }
    Button {
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        objectName: "search"
        text: qsTr("Search")

        onClicked: buttons.searchWanted()
    }
}
