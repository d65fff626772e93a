#pragma once

#include "guide/content/Controls.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// Plays one clip of presses on the drawn controls, looping; QML runs the motion and follows these calls.
class AnimationPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    /// Whether there is a clip to show.
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY clipChanged)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)
    /// In milliseconds.
    Q_PROPERTY(int length READ Length NOTIFY clipChanged)
    /// Each a map of `control`, `start`, `duration` and `direction`.
    Q_PROPERTY(QVariantList presses READ Presses NOTIFY clipChanged)

public:
    [[nodiscard]] bool IsLoaded() const { return clip != nullptr; }
    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] int Length() const { return clip ? clip->length : 0; }
    [[nodiscard]] QVariantList Presses() const { return clip ? clip->Presses() : QVariantList(); }
    [[nodiscard]] const PressAnimation* Clip() const { return clip; }
    /// The indexes in `presses` of those under way at `time`, in milliseconds; none without a clip.
    Q_INVOKABLE [[nodiscard]] QVariantList HeldAt(qreal time) const
    {
        return clip ? clip->HeldAt(time) : QVariantList();
    }

    /// From the clip's start.
    void Play(const PressAnimation& played);
    /// Back to the clip's start, without starting it.
    void SetTime0();
    void Stop();
    /// Lets go of the clip.
    void Destroy();

signals:
    void clipChanged();
    void playingChanged();
    void rewound();

private:
    void SetPlaying(bool on);

    const PressAnimation* clip = nullptr;
    bool playing = false;
};

} // namespace tarnix
