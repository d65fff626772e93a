#pragma once

#include "platform/DataFolder.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class StoredSettings;
class WebClient;

/// Fetches the bundle of the guide's videos once, on the user's request, and keeps it in the data folder.
class VideoDownloader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(bool videosDownloaded READ VideosDownloaded NOTIFY changed)
    Q_PROPERTY(bool downloading READ IsDownloading NOTIFY changed)
    /// 0 to 1 while downloading.
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    /// The OK and Retry buttons are up.
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
    /// The download ended well in this run, which the guide says until the next start.
    Q_PROPERTY(bool downloadedNow READ DownloadedNow NOTIFY changed)

public:
    /// The bundle's name in the data folder.
    static constexpr auto fileName = "videoAssetBundle";

    VideoDownloader(FrameLoop& loop, WebClient& web, StoredSettings& settings, const DataFolder& folder, QUrl address);

    [[nodiscard]] bool VideosDownloaded() const { return videosDownloaded; }
    [[nodiscard]] bool IsDownloading() const { return busy; }
    [[nodiscard]] double Progress() const { return progress; }
    [[nodiscard]] bool HasFailed() const { return failed; }
    [[nodiscard]] bool DownloadedNow() const { return downloadedNow; }
    [[nodiscard]] const QString& FilePath() const { return filePath; }

    void CheckForDownloadedVideoAssetBundle();
    /// Does nothing while a download runs.
    Q_INVOKABLE void DownloadVideosButton();
    Q_INVOKABLE void OkButton();
    Q_INVOKABLE void RetryButton();

signals:
    void changed();

private:
    Task<> Download();
    /// Removes what was written of the download.
    void Fail(const QString& error, const QString& unfinished);

    WebClient& web;
    StoredSettings& settings;
    const DataFolder& folder;
    QUrl address;
    QString filePath;
    bool videosDownloaded = false;
    double progress = 0;
    bool failed = false;
    bool busy = false;
    bool downloadedNow = false;
    TaskScope downloading;
};

} // namespace tarnix
