#pragma once

#include "platform/PlatformKind.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class Display;
class NotificationController;
class StoredSettings;

/// The frame rate: a few options derived from the display's refresh rate, of which the user's choice is kept.
class PlatformManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool offered READ IsOffered NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)

public:
    PlatformManager(FrameLoop& loop, StoredSettings& settings, Display& display, NotificationController& toast,
        PlatformKind platform);

    /// Measures the display, derives the options and applies the stored one; at start and after a content update.
    void Refresh();
    Q_INVOKABLE void CycleThroughFPSOptions();
    /// Tells the measured rates in a row of toasts and moves to the display's own.
    Q_INVOKABLE void ResetFrameRate();

    [[nodiscard]] bool IsOffered() const { return frameRateOptions.size() > 1 && platform != PlatformKind::IPhone; }
    [[nodiscard]] QString Label() const;

signals:
    void changed();

private:
    void GetDeviceFrameRate();
    void SetFrameRateOptions();
    void SetFrameRateOnstartUp();
    void Apply(int option);
    Task<> Diagnose();

    FrameLoop& loop;
    StoredSettings& settings;
    Display& display;
    NotificationController& toast;
    PlatformKind platform;
    int deviceFrameRate = 0;
    bool deviceRefreshRateChanged = false;
    QList<int> frameRateOptions;
    int currentFrameRateOption = 0;
    TaskScope diagnostics;
};

} // namespace tarnix
