#pragma once

#include "platform/PlatformKind.h"

#include <QMargins>
#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class Display;
class StoredSettings;

/// Fits the application to the device's screen: render resolution, rotation, full screen and safe areas.
class DisplaySettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool autoRotation MEMBER autoRotation NOTIFY changed)
    Q_PROPERTY(bool fullScreenOffered MEMBER fullScreenOffered CONSTANT)
    Q_PROPERTY(bool fullScreen MEMBER fullScreen NOTIFY changed)
    /// Left, top, right and bottom.
    Q_PROPERTY(QList<int> safeInsets READ SafeInsets NOTIFY changed)

public:
    DisplaySettings(StoredSettings& settings, Display& display, PlatformKind platform);

    Q_INVOKABLE void LockScreenOrientation() { SetAutoRotation(false); }
    Q_INVOKABLE void AutoScreenOrientation() { SetAutoRotation(true); }
    Q_INVOKABLE void EnableFullScreenMode() { SetFullScreen(true); }
    Q_INVOKABLE void DisableFullScreenMode() { SetFullScreen(false); }

    /// Keeps clear of the left and top edges, as at start, or of all four.
    void androidSafeAreas() { Change(allEdges, false); }
    void iosSafeAreas() { Change(allEdges, true); }
    void EnableAllSafeAreas() { Change(safeAreas, true); }
    void DisableAllSafeAreas() { Change(safeAreas, false); }
    [[nodiscard]] QList<int> SafeInsets() const;

signals:
    void changed();

private:
    void SetScreenResolution();
    void SetAutoRotation(bool follows);
    void SetFullScreen(bool on);
    void Change(bool& flag, bool value);

    StoredSettings& settings;
    Display& display;
    bool autoRotation = true;
    bool fullScreenOffered;
    bool fullScreen = false;
    bool safeAreas = true;
    bool allEdges = false;
};

} // namespace tarnix
