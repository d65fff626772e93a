#pragma once

#include "guide/AnimationPlayer.h"
#include "guide/BackdropFade.h"
#include "guide/ControlButtonScript.h"

#include "platform/Bundle.h"

#include <optional>

namespace tarnix {

class VideoDownloader;

/// The view of one guide entry over whatever screen it was opened from: its diagrams, picture or video, description
/// and the animations of the user's controls.
class FocusedScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    /// The copies of the entry's diagrams.
    Q_PROPERTY(QVariantList diagrams READ Diagrams NOTIFY contentChanged)
    /// Empty for none; a video, when there is one, takes its place.
    Q_PROPERTY(QUrl picture READ Picture NOTIFY contentChanged)
    Q_PROPERTY(QUrl video READ Video NOTIFY videoChanged)
    Q_PROPERTY(bool videoShown READ IsVideoShown NOTIFY videoChanged)
    Q_PROPERTY(bool pictureShown READ IsPictureShown NOTIFY contentChanged)
    Q_PROPERTY(QString description READ Description NOTIFY contentChanged)
    Q_PROPERTY(tarnix::AnimationPlayer* consoleAnimation READ ConsoleAnimation CONSTANT)
    Q_PROPERTY(tarnix::AnimationPlayer* mobileAnimation READ MobileAnimation CONSTANT)
    /// The touch controls come before the pad.
    Q_PROPERTY(bool mobileFirst READ IsMobileFirst NOTIFY orderChanged)
    Q_PROPERTY(tarnix::BackdropFade* backdrop READ Backdrop CONSTANT)
    /// The screens that a view may be opened over stop drawing while it is up.
    Q_PROPERTY(bool pausesDetailScreens READ PausesDetailScreens NOTIFY pausesDetailScreensChanged)

public:
    /// Clips from the bundle are unpacked into `cacheFolder`.
    FocusedScreen(FrameLoop& loop, const VideoDownloader& videoDownloader, QString cacheFolder);

    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] QString Title() const { return title; }
    [[nodiscard]] const QVariantList& Diagrams() const { return diagrams; }
    [[nodiscard]] const QUrl& Picture() const { return picture; }
    [[nodiscard]] const QUrl& Video() const { return video; }
    [[nodiscard]] bool IsVideoShown() const { return !video.isEmpty(); }
    [[nodiscard]] bool IsPictureShown() const { return !picture.isEmpty(); }
    [[nodiscard]] const QString& Description() const { return description; }
    [[nodiscard]] AnimationPlayer* ConsoleAnimation() { return &playableGraph; }
    [[nodiscard]] AnimationPlayer* MobileAnimation() { return &playableGraphMobileAdvanced; }
    [[nodiscard]] bool IsMobileFirst() const { return mobileFirst; }
    [[nodiscard]] BackdropFade* Backdrop() { return &backdrop; }
    [[nodiscard]] bool PausesDetailScreens() const { return pausesDetailScreens; }
    /// A teardown is pending.
    [[nodiscard]] bool IsClosing() const { return killPlayable; }

    /// Shows the entry; `consoleControlType` 1 plays its alternative console clip, anything else its classic one.
    /// False when the entry has nothing to show.
    bool Show(const ControlButtonScript& entry, int consoleControlType);
    void CloseFocusScreen();
    void FocusedScreenConsoleMode();
    void FocusedScreenMobileMode();
    /// Shows the controls of the edition played.
    void FollowGameMode(bool mobile) { mobile ? FocusedScreenMobileMode() : FocusedScreenConsoleMode(); }
    /// The player could not play the video.
    Q_INVOKABLE void VideoFailed(const QString& error);
    /// Told of the clip's end and of each step of its playing, while one is shown: from its last moments it plays
    /// the clip again from its start.
    Q_INVOKABLE void LoopVideo(QObject* videoPlayer) const;
    /// Milliseconds before its end at which a playing clip starts again.
    static constexpr qint64 loopLead = 250;

    /// Seconds from a close to the teardown while an animation plays.
    float playableDestroyTimer = 0.5F;

signals:
    void shownChanged();
    void contentChanged();
    void videoChanged();
    void orderChanged();
    void pausesDetailScreensChanged();

private:
    void FocusedControls(const ControlButtonScript& entry);
    void SetVideo(const QUrl& source);
    Task<> LoadVideoAsset(QString objectNameToLoad, int opening);
    Task<> DestroyPlayableTimer();
    void TearDown();
    void SetShown(bool on);
    void SetPausesDetailScreens(bool on);

    const VideoDownloader& videoDownloader;
    QString cacheFolder;
    bool shown = false;
    QString title;
    QVariantList diagrams;
    QUrl picture;
    QUrl video;
    QString description;
    AnimationPlayer playableGraph;
    AnimationPlayer playableGraphMobileAdvanced;
    bool mobileFirst = false;
    bool pausesDetailScreens = false;
    bool killPlayable = false;
    /// Counts the openings, so that a clip that arrives late finds out whether its opening still stands.
    int openings = 0;
    std::optional<Bundle> asseBundle;
    BackdropFade backdrop;
    TaskScope teardown;
    TaskScope bundleLoads;
};

} // namespace tarnix
