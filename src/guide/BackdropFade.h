#pragma once

#include "platform/TaskScope.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The dimmed backdrop of an overlay, which fades in steps and takes taps only while it is up.
class BackdropFade : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool catchesTaps READ CatchesTaps NOTIFY changed)
    /// 0 clear to 1 dimmed.
    Q_PROPERTY(double level READ Level NOTIFY changed)

public:
    explicit BackdropFade(FrameLoop& loop);

    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] bool CatchesTaps() const { return catchesTaps; }
    [[nodiscard]] double Level() const { return level; }

    /// Each replaces a fade that still runs.
    void FadeBackgroundColor();
    void UnFadeBackgroundColor();

    float fadeDuration = 1;
    /// Seconds between steps.
    float smoothness = 0.02F;

signals:
    void changed();

private:
    Task<> Fade(bool in);

    bool shown = false;
    bool catchesTaps = false;
    double level = 0;
    TaskScope fading;
};

} // namespace tarnix
