#pragma once

#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <qqmlintegration.h>

class QVideoSink;

namespace tarnix {

/// Puts the wanted clip into a player, and plays it. A player that has not yet shown its clip's first frame keeps that
/// clip until it does, or until the clip fails or ends: while the clip is being prepared, the player's own thread
/// waits for the interface thread to start the picture, and a stop or a new source would hold up the interface
/// thread waiting for that same thread, a second at a time.
class ClipSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The clip's `QMediaPlayer`.
    Q_PROPERTY(QObject* player READ Player WRITE SetPlayer NOTIFY playerChanged)
    /// Empty for none.
    Q_PROPERTY(QUrl wanted READ Wanted WRITE SetWanted NOTIFY wantedChanged)
    /// The player still holds a clip that is no longer wanted.
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY waitingChanged)

public:
    [[nodiscard]] QObject* Player() const { return player; }
    void SetPlayer(QObject* to);
    [[nodiscard]] const QUrl& Wanted() const { return wanted; }
    void SetWanted(const QUrl& to);
    [[nodiscard]] bool IsWaiting() const { return waiting; }

    /// The clip in the player is being prepared: it has shown no frame, and has neither failed nor ended.
    [[nodiscard]] bool Preparing() const;

signals:
    void playerChanged();
    void wantedChanged();
    void waitingChanged();

private:
    void Switch();
    void SwitchIfWaiting();
    void FollowSink();
    void SetWaiting(bool on);

    QPointer<QMediaPlayer> player;
    QPointer<QVideoSink> sink;
    QUrl wanted;
    /// A frame of the player's current source was shown.
    bool framed = false;
    bool waiting = false;
};

} // namespace tarnix
