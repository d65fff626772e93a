/*
 * Gives a desktop build simple versions of the phone services, which log, use the clipboard or
 * return values that can be set. Only the push permission outlasts a run, through the stored
 * settings.
 */
#include "platform/device/DesktopServices.h"

#include "platform/PlatformLog.h"
#include "platform/StoredSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

namespace tarnix {

void DesktopHaptics::Vibrate()
{
    qCInfo(platformLog) << "Vibration";
}

void DesktopShareSheet::Share(const QString& subject, const QString& text)
{
    // Only the text is copied; the subject goes to the log.
    QGuiApplication::clipboard()->setText(text);
    qCInfo(platformLog) << "Shared to the clipboard:" << subject;
}

DesktopPushClient::DesktopPushClient(StoredSettings& settings)
    : settings(settings)
{
}

PushClient::Permission DesktopPushClient::CurrentPermission() const
{
    // The key's presence is what counts, not its value. Denied is never given here.
    return settings.HasKey(permissionKey) ? Permission::Authorized : Permission::NotDetermined;
}

void DesktopPushClient::Initialize(const QString&)
{
    qCInfo(platformLog) << "Push notifications are not delivered on a desktop";
}

PushClient::Subscription DesktopPushClient::CurrentSubscription() const
{
    // Relies on the order of the enum: Authorized and the kinds after it count as subscribed,
    // NotDetermined and Denied do not.
    return {.userId = "desktop", .subscribed = CurrentPermission() >= Permission::Authorized};
}

void DesktopPushClient::RequestPermission()
{
    settings.SetFlag(permissionKey, true);
    qCInfo(platformLog) << "Notifications allowed";
}

Task<QString> DesktopCrashClient::CheckDependencies()
{
    // The answer comes a frame later, so callers really wait, and `status` is read only then.
    co_await NextFrame();
    co_return status;
}

// Needs a running QGuiApplication with a screen. A rate of 59.94 rounds to 60.
DesktopDisplay::DesktopDisplay()
    : refreshRate(qRound(QGuiApplication::primaryScreen()->refreshRate()))
    , resolution(QGuiApplication::primaryScreen()->size())
{
}

void DesktopDisplay::SetRenderResolution(QSize capped)
{
    qCInfo(platformLog, "Render resolution %dx%d", capped.width(), capped.height());
}

void DesktopDisplay::SetAutoRotation(bool follows)
{
    qCInfo(platformLog, follows ? "Rotation follows the device" : "Rotation locked to portrait");
}

void DesktopDisplay::SetFullScreen(bool on)
{
    qCInfo(platformLog, on ? "System bars hidden" : "System bars shown");
}

} // namespace tarnix
