/*
 * Keeps the current clip and whether it plays, and signals QML when either changes.
 */
#include "guide/AnimationPlayer.h"

namespace tarnix {

void AnimationPlayer::Play(const PressAnimation& played)
{
    // Only the address is kept, so the clip must outlive its use; playing the same one again just
    // rewinds it.
    if (std::exchange(clip, &played) != &played) {
        emit clipChanged();
    }
    SetTime0();
    SetPlaying(true);
}

void AnimationPlayer::SetTime0()
{
    emit rewound();
}

void AnimationPlayer::Stop()
{
    SetPlaying(false);
}

void AnimationPlayer::Destroy()
{
    SetPlaying(false);
    if (std::exchange(clip, nullptr)) {
        emit clipChanged();
    }
}

void AnimationPlayer::SetPlaying(bool on)
{
    if (std::exchange(playing, on) != on) {
        emit playingChanged();
    }
}

} // namespace tarnix
