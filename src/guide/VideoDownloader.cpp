/*
 * Downloads the video bundle into an unfinished file, checks it, moves it into place and records
 * that in the settings. The busy flag keeps a second download from starting, and both ways out,
 * the end of Download and Fail, clear it. Listeners follow the one changed signal, which goes out
 * after the fields are set.
 */
#include "guide/VideoDownloader.h"

#include "guide/internal/GuideLog.h"
#include "platform/Bundle.h"
#include "platform/StoredSettings.h"
#include "platform/WebClient.h"

namespace tarnix {
namespace {

constexpr auto downloadedKey = "DownloadedVideos";

} // namespace

VideoDownloader::VideoDownloader(
    FrameLoop& loop, WebClient& web, StoredSettings& settings, const DataFolder& folder, QUrl address)
    : web(web)
    , settings(settings)
    , folder(folder)
    , address(std::move(address))
    , filePath(folder.File(fileName))
    , downloading(loop)
{
    CheckForDownloadedVideoAssetBundle();
}

void VideoDownloader::CheckForDownloadedVideoAssetBundle()
{
    // Goes by the stored flag alone, without looking for the file; a value other than "true"
    // counts as not downloaded.
    videosDownloaded = settings.GetString(downloadedKey) == "true";
    emit changed();
}

void VideoDownloader::DownloadVideosButton()
{
    if (busy) {
        return;
    }
    failed = false;
    busy = true;
    emit changed();
    downloading.Start(Download());
}

void VideoDownloader::OkButton()
{
    failed = false;
    emit changed();
}

void VideoDownloader::RetryButton()
{
    OkButton();
    DownloadVideosButton();
}

Task<> VideoDownloader::Download()
{
    progress = 0;
    qCDebug(guideLog) << "Video download progress:" << progress;
    co_await NextStep();
    const QString unfinished = folder.UnfinishedFile();
    const RequestOptions options {[this](double done) {
                                      progress = done;
                                      qCDebug(guideLog) << "Video download progress:" << progress;
                                      emit changed();
                                  },
        unfinished};
    const Response response = co_await web.Get(address, options);
    if (!response.Ok()) {
        Fail(response.error, unfinished);
        co_return;
    }
    try {
        // Whatever does not open as a bundle, such as an error page, is not one.
        Bundle(unfinished).Verify();
        // Comes after Verify, so a download that fails the check does not reach filePath.
        MoveIntoPlace(unfinished, filePath);
    } catch (const FileError& error) {
        Fail(error.what(), unfinished);
        co_return;
    }
    // Stored after the move, so that a failed move, which leaves through Fail, does not set the
    // flag for the next start.
    settings.SetString(downloadedKey, "true");
    videosDownloaded = true;
    downloadedNow = true;
    busy = false;
    progress = 1;
    emit changed();
}

void VideoDownloader::Fail(const QString& error, const QString& unfinished)
{
    QFile::remove(unfinished);
    qCWarning(guideLog).noquote() << ": Error:" << error;
    failed = true;
    busy = false;
    emit changed();
}

} // namespace tarnix
