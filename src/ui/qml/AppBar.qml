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

        // Where the title would have no room for its longest word beside the buttons at their full touch size, the
        // buttons close up.
        readonly property bool crowded: bar.width - 2 * Theme.tiny - Theme.small - (children.length - 1) * Theme.touch < Math.min(longestWord.advanceWidth * Theme.sectionSize / Theme.titleSize, bar.width / 3)

        IconButton {
            glyph: bar.leadingGlyph
            objectName: "leading"
            text: bar.leadingName

            onClicked: bar.leadingClicked()
        }
        Label {
            id: title

            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.small
            // A long title beside many actions takes two lines and gets smaller, down to a section's size, before it
            // elides: as small as its longest word needs, since a word longer than the line is not wrapped.
            fontSizeMode: Text.Fit
            maximumLineCount: 2
            minimumPixelSize: Theme.sectionSize
            wrapMode: Text.WordWrap
            objectName: "title"
            size: longestWord.advanceWidth > width ? Math.max(Theme.sectionSize, Math.floor(Theme.titleSize * width / longestWord.advanceWidth)) : Theme.titleSize
            strong: true
            text: bar.title
        }
    }
    TextMetrics {
        id: longestWord

        font.bold: true
        font.family: Theme.family
        font.pixelSize: Theme.titleSize
        // A script without spaces, such as Japanese, may break anywhere: its title measures as one word and takes the
        // third of the bar at most.
        text: bar.title.split(" ").reduce((longest, word) => word.length > longest.length ? word : longest, "")
    }
}
