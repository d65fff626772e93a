/*
 * Keeps a media player on the wanted address, but puts a change off while the present clip is
 * still being prepared. A new player or address runs Switch, which either sets the source at once
 * or marks the change as waiting. First frames, status changes and errors then reach
 * SwitchIfWaiting through the event queue, and it tries again.
 */
#include "guide/ClipSwitch.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tarnix {

void ClipSwitch::SetPlayer(QObject* object)
{
    // An object of another type casts to null and so counts as no player.
    auto* to = qobject_cast<QMediaPlayer*>(object);
    if (player == to) {
        return;
    }
    if (player) {
        disconnect(player, nullptr, this, nullptr);
    }
    player = to;
    framed = false;
    if (player) {
        // A frame of the old source says nothing about the new one, so each source has to show its
        // own first frame.
        connect(player, &QMediaPlayer::sourceChanged, this, [this] {
            framed = false;
            FollowSink();
        });
        connect(player, &QMediaPlayer::videoOutputChanged, this, &ClipSwitch::FollowSink);
        // Not inside the player's own news: a source set there is undone by the change that sends it.
        connect(player, &QMediaPlayer::mediaStatusChanged, this, &ClipSwitch::SwitchIfWaiting, Qt::QueuedConnection);
        connect(player, &QMediaPlayer::errorOccurred, this, &ClipSwitch::SwitchIfWaiting, Qt::QueuedConnection);
        FollowSink();
    }
    emit playerChanged();
    Switch();
}

void ClipSwitch::SetWanted(const QUrl& to)
{
    if (wanted != to) {
        wanted = to;
        emit wantedChanged();
        Switch();
    }
}

bool ClipSwitch::Preparing() const
{
    // A first frame or an error ends the preparation, whatever the media status still says.
    if (!player || player->source().isEmpty() || framed || player->error() != QMediaPlayer::NoError) {
        return false;
    }
    switch (player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::EndOfMedia:
    case QMediaPlayer::InvalidMedia:
        return false;
    default:
        return true;
    }
}

void ClipSwitch::Switch()
{
    // Wanting the held clip again cancels a waiting change: with A in preparation and B waiting, a
    // return to A only drops the flag.
    if (!player || player->source() == wanted) {
        SetWaiting(false);
        return;
    }
    if (Preparing()) {
        SetWaiting(true);
        return;
    }
    SetWaiting(false);
    player->setSource(wanted);
    // An empty address just clears the player, which leaves nothing to play.
    if (!wanted.isEmpty()) {
        player->play();
    }
}

void ClipSwitch::SwitchIfWaiting()
{
    if (waiting) {
        Switch();
    }
}

void ClipSwitch::FollowSink()
{
    QVideoSink* now = player ? player->videoSink() : nullptr;
    if (sink == now) {
        return;
    }
    if (sink) {
        disconnect(sink, nullptr, this, nullptr);
    }
    sink = now;
    if (sink) {
        // A sink that is cleared also tells of its empty frame.
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (!framed && frame.isValid()) {
                framed = true;
                QMetaObject::invokeMethod(this, &ClipSwitch::SwitchIfWaiting, Qt::QueuedConnection);
            }
        });
    }
}

void ClipSwitch::SetWaiting(bool on)
{
    if (waiting != on) {
        waiting = on;
        emit waitingChanged();
    }
}

} // namespace tarnix
