#pragma once

#include "platform/device/DeviceServices.h"

namespace tarnix {

// On a desktop each service does something that one can see, mostly in the debug log. Their public fields script them.

class DesktopHaptics : public Haptics {
    void Vibrate() override;
};

/// Shares to the clipboard.
class DesktopShareSheet : public ShareSheet {
public:
    void Share(const QString& subject, const QString& text) override;
};

class StoredSettings;

/// Grants its permission when asked, and remembers that as a phone would.
class DesktopPushClient : public PushClient {
public:
    static constexpr auto permissionKey = "desktopNotificationsAllowed";

    explicit DesktopPushClient(StoredSettings& settings);

    void Initialize(const QString& appId) override;
    [[nodiscard]] Permission CurrentPermission() const override;
    [[nodiscard]] Subscription CurrentSubscription() const override;
    void RequestPermission() override;

private:
    StoredSettings& settings;
};

class DesktopCrashClient : public CrashClient {
public:
    Task<QString> CheckDependencies() override;
    void ReportUncaughtExceptionsAsFatal() override { reportsAsFatal = true; }

    QString status = available;
    bool reportsAsFatal = false;
};

/// The user sizes and turns a desktop window, so requests for resolution and rotation are only logged.
class DesktopDisplay : public Display {
public:
    DesktopDisplay();

    [[nodiscard]] int RefreshRate() const override { return refreshRate; }
    [[nodiscard]] QSize Resolution() const override { return resolution; }
    void SetRenderResolution(QSize capped) override;
    void SetAutoRotation(bool follows) override;
    void SetFullScreen(bool on) override;
    [[nodiscard]] QMargins UnsafeMargins() const override { return unsafeMargins; }

    int refreshRate;
    QSize resolution;
    QMargins unsafeMargins;
};

} // namespace tarnix
