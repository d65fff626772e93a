/*
 * Opens one guide entry as a view with its texts, media and control animations, and closes it
 * again. Show fills the state and starts the animations, while a clip from the bundle arrives
 * later through a background task. CloseFocusScreen tears the view down at once, or after a short
 * countdown if an animation is loaded. During that countdown killPlayable is set, and both opening
 * and closing check it first.
 */
#include "guide/FocusedScreen.h"

#include "guide/VideoDownloader.h"
#include "guide/internal/GuideLog.h"
#include "platform/Awaitables.h"
#include "platform/WebClient.h"

#include <QCryptographicHash>
#include <QMediaPlayer>

namespace tarnix {
namespace {

// The file is opened on a background thread, and a FileError thrown there reaches the caller at
// its co_await.
Task<std::optional<Bundle>> OpenBundle(const QString& file)
{
    return InBackground([file] { return std::optional<Bundle>(Bundle(file)); });
}

Task<> ExtractClip(const Bundle& bundle, const QString& asset, const QString& folder, const QString& target)
{
    // The lambda captures copies, because the work may outlast the references passed in.
    return InBackground([bundle, asset, folder, target] {
        QDir().mkpath(folder);
        bundle.Extract(asset, target);
    });
}

/// The asset's name only picks the asset; the file is named by its digest.
QString ClipFile(const QString& folder, const QString& asset)
{
    return QDir(folder).filePath(QCryptographicHash::hash(asset.toUtf8(), QCryptographicHash::Sha1).toHex() + ".webm");
}

} // namespace

FocusedScreen::FocusedScreen(FrameLoop& loop, const VideoDownloader& videoDownloader, QString cacheFolder)
    : videoDownloader(videoDownloader)
    , cacheFolder(std::move(cacheFolder))
    , backdrop(loop)
    , teardown(loop)
    , bundleLoads(loop)
{
}

bool FocusedScreen::Show(const ControlButtonScript& entry, int consoleControlType)
{
    if (!entry.HasContent()) {
        return false;
    }
    // The newest opening wins over a view that is still closing.
    if (killPlayable) {
        // The countdown is stopped first, or it would later tear down the view that is about to
        // open.
        teardown.StopAll();
        TearDown();
    }
    ++openings;
    // A clip still loading for the previous entry is dropped, whether or not this entry has a
    // video.
    bundleLoads.StopAll();
    SetPausesDetailScreens(true);
    backdrop.FadeBackgroundColor();
    SetShown(true);
    FocusedControls(entry);
    title = entry.Label();

    const ControlContent& content = entry.Content();
    picture = content.image.isEmpty() ? QUrl() : QUrl(content.image);
    SetVideo({});
    // The first source that applies wins: the content's own video, then the downloaded bundle,
    // then the web address. The choice is made before the bundle is read, so a clip missing there
    // does not fall back to the web.
    if (!content.video.isEmpty()) {
        SetVideo(QUrl(content.video));
    } else if (videoDownloader.VideosDownloaded() && !content.videoName.isEmpty()) {
        bundleLoads.Start(LoadVideoAsset(content.videoName, openings));
    } else if (!entry.VideoUrl().isEmpty()) {
        if (IsWebAddress(entry.VideoUrl())) {
            SetVideo(entry.VideoUrl());
        } else {
            qCDebug(guideLog) << "Not a web address:" << entry.VideoUrl();
        }
    }
    description = entry.Information();
    emit contentChanged();

    const PressAnimation* console = consoleControlType == 1 ? content.animClip : content.animClipClassic;
    if (console) {
        playableGraph.Play(*console);
    } else {
        // An entry without a clip for these controls must also clear the animation of the entry
        // before it.
        playableGraph.Destroy();
    }
    if (content.animClipMobileAdvanced) {
        playableGraphMobileAdvanced.Play(*content.animClipMobileAdvanced);
    } else {
        playableGraphMobileAdvanced.Destroy();
    }
    return true;
}

void FocusedScreen::FocusedControls(const ControlButtonScript& entry)
{
    diagrams = entry.Diagrams();
}

void FocusedScreen::SetVideo(const QUrl& source)
{
    if (video != source) {
        video = source;
        emit videoChanged();
    }
}

Task<> FocusedScreen::LoadVideoAsset(QString objectNameToLoad, int opening)
{
    const QString file = videoDownloader.FilePath();
    // The bundle stays open after the first successful read, so later clips skip this step. After
    // a failure it is still empty, and the next opening tries again.
    if (!asseBundle) {
        if (!QFile::exists(file)) {
            co_return;
        }
        try {
            asseBundle = co_await OpenBundle(file);
        } catch (const FileError& error) {
            qCDebug(guideLog) << "The video bundle cannot be read:" << error.what();
            co_return;
        }
    }
    if (!asseBundle->Contains(objectNameToLoad)) {
        qCDebug(guideLog) << "The video bundle has no clip" << objectNameToLoad;
        co_return;
    }
    const QString target = ClipFile(cacheFolder, objectNameToLoad);
    try {
        co_await ExtractClip(*asseBundle, objectNameToLoad, cacheFolder, target);
    } catch (const FileError& error) {
        qCDebug(guideLog) << "The clip" << objectNameToLoad << "cannot be unpacked:" << error.what();
        co_return;
    }
    // The view may have changed during the waits above. A load begun as opening 3 is ignored once
    // the counter stands at 4, or once the view is closing or closed.
    if (opening == openings && shown && !killPlayable) {
        SetVideo(QUrl::fromLocalFile(target));
    }
}

void FocusedScreen::LoopVideo(QObject* videoPlayer) const
{
    auto* player = qobject_cast<QMediaPlayer*>(videoPlayer);
    if (!player || !IsVideoShown()) {
        return;
    }
    // Just before its end a playing clip seeks back to its start. From the end itself a seek does not take on every
    // backend, a stream over the web least of all, so there the clip opens afresh, which always starts it from its
    // beginning: after the player has told of its end, not inside that news.
    if (player->mediaStatus() != QMediaPlayer::EndOfMedia) {
        // A length of 0 means it is not known yet. With a clip of 10000 ms and a lead of 250, the
        // seek comes at the first step told at 9750 ms or later.
        const qint64 length = player->duration();
        if (length > 0 && player->position() >= length - loopLead && player->isSeekable()) {
            player->setPosition(0);
        }
        return;
    }
    QMetaObject::invokeMethod(
        player,
        [this, player, source = player->source()] {
            // The view may have closed, or moved to another clip, since.
            if (video != source) {
                return;
            }
            // Setting the address the player already holds would change nothing, so the source is
            // emptied first.
            player->setSource({});
            player->setSource(source);
            player->play();
        },
        Qt::QueuedConnection);
}

void FocusedScreen::VideoFailed(const QString& error)
{
    qCDebug(guideLog) << "Video Failed to Load!" << video << error;
    // Without an address the video no longer takes the place of the picture.
    SetVideo({});
}

void FocusedScreen::CloseFocusScreen()
{
    // This comes before the check below, so the screens underneath resume at once and do not wait
    // for the teardown.
    SetPausesDetailScreens(false);
    // A view that is already closing keeps its countdown.
    if (!shown || killPlayable) {
        return;
    }
    bundleLoads.StopAll();
    SetVideo({});
    // One loaded animation is enough to delay the teardown. Each is rewound and stopped here, but
    // stays loaded until TearDown destroys it.
    if (playableGraph.IsLoaded()) {
        killPlayable = true;
        playableGraph.SetTime0();
        playableGraph.Stop();
    }
    if (playableGraphMobileAdvanced.IsLoaded()) {
        killPlayable = true;
        playableGraphMobileAdvanced.SetTime0();
        playableGraphMobileAdvanced.Stop();
    }
    if (killPlayable) {
        teardown.Restart(DestroyPlayableTimer());
    } else {
        TearDown();
    }
}

Task<> FocusedScreen::DestroyPlayableTimer()
{
    co_await Wait(std::chrono::duration_cast<Duration>(std::chrono::duration<float>(playableDestroyTimer)));
    TearDown();
}

void FocusedScreen::TearDown()
{
    // With the flag cleared, the view no longer counts as closing, and a later Show has no
    // teardown to finish first.
    killPlayable = false;
    diagrams.clear();
    emit contentChanged();
    playableGraph.Destroy();
    playableGraphMobileAdvanced.Destroy();
    SetShown(false);
    backdrop.UnFadeBackgroundColor();
}

void FocusedScreen::FocusedScreenConsoleMode()
{
    // The exchange returns the old value, so the signal is sent only when the order really
    // changes.
    if (std::exchange(mobileFirst, false)) {
        emit orderChanged();
    }
}

void FocusedScreen::FocusedScreenMobileMode()
{
    if (!std::exchange(mobileFirst, true)) {
        emit orderChanged();
    }
}

void FocusedScreen::SetShown(bool on)
{
    if (std::exchange(shown, on) != on) {
        emit shownChanged();
    }
}

void FocusedScreen::SetPausesDetailScreens(bool on)
{
    if (std::exchange(pausesDetailScreens, on) != on) {
        emit pausesDetailScreensChanged();
    }
}

} // namespace tarnix
