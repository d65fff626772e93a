import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// What a screen shows when its request failed before it had anything of it: the reason, and Retry.
ColumnLayout {
    id: root

    required property FailedState failure
    property string title: qsTr("Nothing to show yet")
    property string text: qsTr("The football service could not be reached. Check the connection and try again.")
    // Where there is little room: the heading and Retry alone.
    property bool compact: false

    objectName: "requestFailed"
    spacing: Theme.margin
    visible: failure.failed

    Message {
        glyph: root.compact ? "" : "cloud_off"
        text: root.compact ? "" : root.text
        title: root.title
    }
    Button {
        Layout.alignment: Qt.AlignHCenter
        objectName: "retry"
        text: qsTr("Retry")

        onClicked: root.failure.Retry()
    }
}
