import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// The top of a screen: a leading button, the title, and the screen's own actions.
Item {
    id: bar

    property string title
    property string leadingGlyph: "arrow_back"
    property string leadingName: qsTr("Back")
    default property alias actions: row.data

    signal leadingClicked

    implicitHeight: Theme.row

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.tiny
        anchors.rightMargin: Theme.tiny
        spacing: 0

        IconButton {
            glyph: bar.leadingGlyph
            objectName: "leading"
            text: bar.leadingName

            onClicked: bar.leadingClicked()
        }
        Label {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.small
            // A long title beside many actions takes two lines and gets smaller, down to a section's size, before it
            // elides.
            fontSizeMode: Text.Fit
            maximumLineCount: 2
            minimumPixelSize: Theme.sectionSize
            wrapMode: Text.WordWrap
            objectName: "title"
            size: Theme.titleSize
            strong: true
            text: bar.title
        }
    }
}
