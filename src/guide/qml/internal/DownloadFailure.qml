import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Ui

// What a failed download of the videos offers: leave it, or try again.
Dialog {
    id: failure

    required property VideoDownloader downloader

    objectName: "downloadFailed"
    open: downloader.failed

    onDismissed: downloader.OkButton()

    Label {
        Layout.fillWidth: true
        size: Theme.sectionSize
        strong: true
        text: qsTr("The videos could not be downloaded")
        wrapMode: Text.Wrap
    }
    Caption {
        Layout.fillWidth: true
        text: qsTr("Check the connection and try again. The guide still streams its videos.")
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.small

        Button {
            objectName: "ok"
            primary: false
            text: qsTr("OK")

            onClicked: failure.downloader.OkButton()
        }
        Button {
            objectName: "retry"
            text: qsTr("Retry")

            onClicked: failure.downloader.RetryButton()
        }
    }
}
