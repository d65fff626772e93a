import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Ui

// Fetches the guide's videos once, and shows how far it got.
RowLayout {
    id: download

    required property VideoDownloader downloader

    spacing: Theme.tiny
    visible: !downloader.videosDownloaded || downloader.downloadedNow

    Spinner {
        size: Theme.icon
        visible: download.downloader.downloading
    }
    Label {
        Layout.rightMargin: Theme.small
        objectName: "downloadProgress"
        size: Theme.smallSize
        // A host that does not tell the size gives no share until the end.
        text: download.downloader.progress > 0 ? qsTr("%1 %").arg(Math.round(download.downloader.progress * 100)) : qsTr("Downloading…")
        visible: download.downloader.downloading
    }
    IconButton {
        glyph: "cloud_download"
        objectName: "downloadVideos"
        text: qsTr("Download videos")
        visible: !download.downloader.downloading && !download.downloader.videosDownloaded

        onClicked: download.downloader.DownloadVideosButton()
    }
    Icon {
        color: Theme.accent
        name: "cloud_done"
        size: Theme.icon
        visible: download.downloader.downloadedNow
    }
    Label {
        Layout.rightMargin: Theme.small
        objectName: "videosDownloaded"
        size: Theme.smallSize
        text: qsTr("Videos downloaded")
        visible: download.downloader.downloadedNow
    }
}
