#pragma once

#include "platform/Task.h"

#include <QMargins>
#include <QSize>
#include <QString>

namespace tarnix {

// What a phone offers beyond Qt. A port to a platform implements these and `AdClient`.

class Haptics {
public:
    virtual ~Haptics() = default;

    /// A short rigid impact, unless feedback is switched off.
    void Pulse()
    {
        if (enabled) {
            Vibrate();
        }
    }

    bool enabled = true;

private:
    virtual void Vibrate() = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const QString& subject, const QString& text) = 0;
};

class PushClient {
public:
    enum class Permission { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

    struct Subscription {
        QString userId;
        bool subscribed = false;
        bool pushDisabled = false;
    };

    virtual ~PushClient() = default;
    virtual void Initialize(const QString& appId) = 0;
    [[nodiscard]] virtual Permission CurrentPermission() const = 0;
    [[nodiscard]] virtual Subscription CurrentSubscription() const = 0;
    virtual void RequestPermission() = 0;
};

class CrashClient {
public:
    static constexpr auto available = "Available";

    virtual ~CrashClient() = default;
    /// Checks and fixes the client's dependencies, and gives the name of their status.
    virtual Task<QString> CheckDependencies() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

class Display {
public:
    virtual ~Display() = default;
    /// In whole hertz.
    [[nodiscard]] virtual int RefreshRate() const = 0;
    [[nodiscard]] virtual QSize Resolution() const = 0;
    virtual void SetRenderResolution(QSize resolution) = 0;
    virtual void SetAutoRotation(bool follows) = 0;
    /// Leaving full screen also makes the navigation bar transparent.
    virtual void SetFullScreen(bool on) = 0;
    /// The room that notches and system bars take.
    [[nodiscard]] virtual QMargins UnsafeMargins() const = 0;
};

} // namespace tarnix
