/*
 * Runs two kinds of background work for the card: importing picked files into it, and saving it as
 * a picture or a GIF. Both kinds of save share the busy flag, so a press during either one is
 * dropped. Their coroutines go through StartSaving, which raises the flag, and Tracked, which
 * lowers it at the end. What an album answers is told by Report, while failures before that point
 * show their own notice.
 */
#include "media/save/ScreenShotHelperController.h"

#include "media/card/PlayerCard.h"
#include "platform/device/PictureFile.h"
#include "platform/device/ScreenCapture.h"
#include "shell/popups/NotificationController.h"

#include <QDateTime>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace tarnix {

ScreenShotHelperController::ScreenShotHelperController(
    FrameLoop& loop, PlayerCard& playerCard, NotificationController& toast, Album& album, Album& recordings)
    : playerCard(playerCard)
    , toast(toast)
    , album(album)
    , recordings(recordings)
    , gif(loop)
    , importing(loop)
    , saving(loop)
{
    // The GIF gets the same pixel size as the still picture, 546 by 768.
    gif.SetRecordSettings({.size = cardPixels});
}

ScreenShotHelperController::~ScreenShotHelperController()
{
    // A save cut short by the end of the run tells no one.
    const QSignalBlocker quiet(this);
    // A stopped save still runs the guard in Tracked, which calls SetSaving; the blocker keeps
    // that signal from the listeners.
    saving.StopAll();
}

void ScreenShotHelperController::SetSaving(bool now)
{
    if (busy != now) {
        busy = now;
        emit savingChanged();
    }
}

void ScreenShotHelperController::StartSaving(Task<> work)
{
    // The flag goes up before the work starts. Work that finished at once would otherwise lower it
    // first and leave it raised for good.
    SetSaving(true);
    saving.Start(Tracked(std::move(work)));
}

Task<> ScreenShotHelperController::Tracked(Task<> work)
{
    // However the work ends, by its last line, an exception or a stop, the next save may start.
    const auto done = qScopeGuard([this] { SetSaving(false); });
    // Awaiting the work here keeps the guard alive until the work has ended.
    co_await std::move(work);
}

void ScreenShotHelperController::PickImage(Target target, const QUrl& file)
{
    // A local file becomes a plain path; any other address is passed on as its full text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty()) {
        return;
    }
    importing.Restart(Import(target, path));
}

// The path is taken by value, because the coroutine may still run after its caller's string is
// gone.
Task<> ScreenShotHelperController::Import(Target target, QString path)
{
    const PictureRead read = co_await ReadPictureFile(path);
    if (!read.error.isEmpty()) {
        toast.ShowNotification(read.error);
        co_return;
    }
    // The array follows the order of Target, from Player at 0 to Foreground at 3, so the two must
    // change together. A value outside that range makes at() throw.
    CardPicture* element = std::array {playerCard.PlayerImage(), playerCard.TeamLogoImage(),
        playerCard.BackGroundImage(), playerCard.ForegroundImage()}
                               .at(target);
    element->Put(read.picture);
}

QString ScreenShotHelperController::CardFileName() const
{
    // The time starts with the year and is padded with zeros, so the saved cards of one name sort
    // by age.
    return playerCard.GetPlayerName() + ' ' + QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
}

void ScreenShotHelperController::SavePlayerCard(QQuickItem* image)
{
    if (image && !busy) {
        StartSaving(Save(image));
    }
}

Task<> ScreenShotHelperController::Save(QPointer<QQuickItem> image)
{
    // The name is fixed before the first wait, so it carries the name and time of the press even
    // if the card is edited meanwhile.
    const QString name = CardFileName();
    const QImage picture = co_await Capture(*image, cardPixels);
    if (picture.isNull()) {
        toast.ShowNotification(tr("The card could not be drawn."));
    } else {
        Report(co_await album.SavePicture(picture, name));
    }
}

void ScreenShotHelperController::StartRecordingGif(QQuickItem* image)
{
    if (image) {
        gif.StartRecording(*image);
        emit recordingChanged();
    }
}

void ScreenShotHelperController::SaveGif()
{
    if (gif.IsRecording() && !busy) {
        StartSaving(FinishGif());
    }
}

Task<> ScreenShotHelperController::FinishGif()
{
    const QByteArray bytes = co_await gif.StopAndEncode();
    emit recordingChanged();
    if (bytes.isEmpty()) {
        toast.ShowNotification(tr("Nothing was recorded."));
    } else {
        Report(co_await recordings.SaveFile(bytes, gifName, "gif", "Gifs/"));
    }
}

void ScreenShotHelperController::Report(const Album::Saved& saved)
{
    // An empty path marks a failed save; lastSaved then keeps the path of the one before.
    if (saved.path.isEmpty()) {
        toast.ShowNotification(saved.error);
        return;
    }
    lastSaved = saved.path;
    toast.ShowNotification(tr("Saved"));
}

} // namespace tarnix
