#include "platform/device/DesktopServices.h"

#include "platform/PlatformLog.h"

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
    QGuiApplication::clipboard()->setText(text);
    qCInfo(platformLog) << "Shared to the clipboard:" << subject;
}

void DesktopPushClient::Initialize(const QString&)
{
    qCInfo(platformLog) << "Push notifications are not delivered on a desktop";
}

PushClient::Subscription DesktopPushClient::CurrentSubscription() const
{
    return {.userId = "desktop", .subscribed = permission >= Permission::Authorized};
}

void DesktopPushClient::RequestPermission()
{
    permission = Permission::Authorized;
    qCInfo(platformLog) << "Notifications allowed";
}

Task<QString> DesktopCrashClient::CheckDependencies()
{
    co_await NextFrame();
    co_return status;
}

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

void DesktopDisplay::SetQualityLevel(int level)
{
    qCInfo(platformLog, "Quality level %d", level);
}

void DesktopDisplay::SetVerticalSyncCount(int count)
{
    qCInfo(platformLog, "Vertical sync count %d", count);
}

} // namespace tarnix
