import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

// Until a player database has come through, the home screen says so and offers the update again.
Item {
    id: root

    required property UpdatePanel panel

    implicitHeight: panel.noContent ? column.implicitHeight + 2 * Theme.large : 0
    objectName: "noContent"
    visible: panel.noContent

    ColumnLayout {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        width: Math.min(root.width - 2 * Theme.margin, Theme.readingWidth)
        y: Theme.large

        Message {
            glyph: "cloud_off"
            text: qsTr("The players could not be downloaded yet. They appear here once an update has come through.")
            title: qsTr("No content yet")
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            objectName: "retryUpdate"
            text: qsTr("Retry")

            onClicked: root.panel.PressRetry()
        }
    }
}
