/*
 * Initialises the push client and decides when its permission prompt opens. Five seconds after
 * construction the prompt falls due if permission is lacking; it then opens at once or when
 * HoldBack releases it. A stored dismissal date suppresses it for a while.
 */
#include "shell/services/OnesignalControllerScript.h"

#include "platform/StoredSettings.h"
#include "platform/device/DeviceServices.h"
#include "shell/internal/ShellLog.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

constexpr auto dismissalKey = "notifDisabledDate";
constexpr int daysBetweenNotifPermPrompts = 14;

} // namespace

QString OnesignalControllerScript::AppIdOf(const StoredSettings& configuration)
{
    return configuration.GetString("push/appId").value_or("00000000-0000-0000-0000-000000000000");
}

OnesignalControllerScript::OnesignalControllerScript(
    FrameLoop& loop, UXManager& navigation, StoredSettings& settings, PushClient& client, const QString& appId)
    : SlideOutPanelScript(navigation, BackRank::Popup)
    , settings(settings)
    , client(client)
    , tasks(loop)
{
    // Leaving by the back action counts as a dismissal and stores the date.
    connect(this, &SlideOutPanelScript::closedByBack, this, &OnesignalControllerScript::CloseNotificationPrompt);
    client.Initialize(appId);
    tasks.Start(PromptSoon());
}

Task<> OnesignalControllerScript::PromptSoon()
{
    co_await Wait(5s);
    // Relies on the order of the enum, in which NotDetermined and Denied come before Authorized.
    due = client.CurrentPermission() < PushClient::Permission::Authorized;
    PromptIfDue();
}

void OnesignalControllerScript::HoldBack(bool held)
{
    // Set before PromptIfDue runs, which would otherwise reopen the prompt just hidden.
    heldBack = held;
    if (held && IsOpen()) {
        // Put away, not dismissed: it comes back once the other dialog has gone.
        Hide();
        due = true;
    }
    PromptIfDue();
}

void OnesignalControllerScript::PromptIfDue()
{
    if (due && !heldBack) {
        // Used up even if a recent dismissal then keeps the prompt closed.
        due = false;
        ShowNotificationPrompt();
    }
}

void OnesignalControllerScript::ShowNotificationPrompt()
{
    const QDateTime dismissed = QDateTime::fromString(settings.GetString(dismissalKey).value_or(""), Qt::ISODateWithMs);
    // A missing or unreadable date parses as invalid and does not block the prompt. After a
    // dismissal on the 1st at 10:00, it can open again once the 15th at 10:00 has passed.
    if (!dismissed.isValid() || wallClock() > dismissed.addDays(daysBetweenNotifPermPrompts)) {
        Show();
    }
}

void OnesignalControllerScript::CloseNotificationPrompt()
{
    Hide();
    settings.SetString(dismissalKey, wallClock().toString(Qt::ISODateWithMs));
}

void OnesignalControllerScript::EnableNotificationsButton()
{
    client.RequestPermission();
    // Hides without storing a date, so accepting does not start the pause that a dismissal does.
    Hide();
}

void OnesignalControllerScript::DeletePlayerPref()
{
    settings.DeleteKey(dismissalKey);
}

void OnesignalControllerScript::TestDeviceInfo() const
{
    constexpr std::array names {"NotDetermined", "Denied", "Authorized", "Provisional", "Ephemeral"};
    const PushClient::Permission permission = client.CurrentPermission();
    // The names are indexed by the enum's value, so they must keep its order; at() throws for a
    // value beyond the list.
    qCInfo(shellLog) << names.at(static_cast<int>(permission));
    if (permission == PushClient::Permission::NotDetermined) {
        qCInfo(shellLog, "The notification permission is not determined");
        return;
    }
    const PushClient::Subscription subscription = client.CurrentSubscription();
    qCInfo(shellLog) << "user" << subscription.userId << "subscribed" << subscription.subscribed << "push disabled"
                     << subscription.pushDisabled;
}

} // namespace tarnix
