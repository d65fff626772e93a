import QtQuick
import Tarnix.Shell
import Tarnix.Ui

// A screen that is an app bar over a scrolling column.
Item {
    id: page

    required property UXManager navigation
    property alias title: bar.title
    property alias widest: column.widest
    readonly property alias columnWidth: column.columnWidth
    default property alias content: column.content

    AppBar {
        id: bar

        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    ScrollColumn {
        id: column

        anchors.fill: parent
        anchors.topMargin: bar.height
    }
}
