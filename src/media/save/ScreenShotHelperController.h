#pragma once

#include "platform/TaskScope.h"
#include "platform/device/Album.h"
#include "platform/device/GifRecorder.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

class QQuickItem;

namespace tarnix {

class NotificationController;
class PlayerCard;

/// Puts the user's own pictures into the card, and saves the card as a picture or a GIF into the album.
class ScreenShotHelperController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool recording READ IsRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool saving READ IsSaving NOTIFY savingChanged)

public:
    /// The card's pictures that the user may replace.
    enum Target { Player, Logo, Background, Foreground };
    Q_ENUM(Target)

    static constexpr QSize cardPixels {546, 768};

    ScreenShotHelperController(
        FrameLoop& loop, PlayerCard& playerCard, NotificationController& toast, Album& album, Album& recordings);
    ScreenShotHelperController(const ScreenShotHelperController&) = delete;
    ScreenShotHelperController& operator=(const ScreenShotHelperController&) = delete;
    ~ScreenShotHelperController() override;

    /// A file from the gallery or the file picker; an empty choice changes nothing.
    Q_INVOKABLE void PickImage(tarnix::ScreenShotHelperController::Target target, const QUrl& file);
    /// `image` is the card's frame.
    Q_INVOKABLE void SavePlayerCard(QQuickItem* image);
    Q_INVOKABLE void StartRecordingGif(QQuickItem* image);
    Q_INVOKABLE void SaveGif();

    [[nodiscard]] bool IsRecording() const { return gif.IsRecording(); }
    /// From the press until the album has answered, however the save ends.
    [[nodiscard]] bool IsSaving() const { return busy; }
    /// The name of a saved card: what the name shows and the local time.
    [[nodiscard]] QString CardFileName() const;
    // For a test or the tour.
    [[nodiscard]] QString LastSaved() const { return lastSaved; }
    [[nodiscard]] std::size_t RecordedFrames() const { return gif.FrameCount(); }

    QString gifName = "Tarnix card";

signals:
    void recordingChanged();
    void savingChanged();

private:
    Task<> Import(Target target, QString path);
    Task<> Save(QPointer<QQuickItem> image);
    Task<> FinishGif();
    void Report(const Album::Saved& saved);
    /// Starts one save at a time; the button follows `saving` through its signal.
    void StartSaving(Task<> work);
    Task<> Tracked(Task<> work);
    void SetSaving(bool now);

    PlayerCard& playerCard;
    NotificationController& toast;
    Album& album;
    Album& recordings;
    GifRecorder gif;
    QString lastSaved;
    bool busy = false;
    TaskScope importing;
    TaskScope saving;
};

} // namespace tarnix
