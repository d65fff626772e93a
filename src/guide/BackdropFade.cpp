/*
 * Steps a dimming level in a coroutine and reports each step; the backdrop counts as shown from
 * the start of a fade-in to the end of a fade-out.
 */
#include "guide/BackdropFade.h"

namespace tarnix {

BackdropFade::BackdropFade(FrameLoop& loop)
    : fading(loop)
{
}

void BackdropFade::FadeBackgroundColor()
{
    shown = true;
    catchesTaps = true;
    emit changed();
    fading.Restart(Fade(true));
}

void BackdropFade::UnFadeBackgroundColor()
{
    // Taps pass through from the first moment of the fade-out, though the backdrop stays visible
    // until it ends.
    catchesTaps = false;
    emit changed();
    fading.Restart(Fade(false));
}

Task<> BackdropFade::Fade(bool in)
{
    // The ends are fixed, so a fade-out begun at level 0.4 starts from 1.
    const double from = in ? 0 : 1;
    const double to = in ? 1 : 0;
    const float step = smoothness / fadeDuration;
    // In single precision, as the step count of 51 depends on it.
    for (float progress = 0; progress < 1; progress += step) {
        level = from + (to - from) * std::min(progress, 1.0F);
        emit changed();
        co_await Wait(std::chrono::duration_cast<Duration>(std::chrono::duration<float>(smoothness)));
    }
    level = to;
    shown = in;
    emit changed();
}

} // namespace tarnix
