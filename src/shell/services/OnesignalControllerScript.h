#pragma once

#include "platform/TaskScope.h"
#include "shell/navigation/SlideOutPanelScript.h"

#include <QDateTime>

namespace tarnix {

class PushClient;
class StoredSettings;

/// Starts the push client, and invites the user to allow notifications before the system asks.
class OnesignalControllerScript : public tarnix::SlideOutPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    OnesignalControllerScript(
        FrameLoop& loop, UXManager& navigation, StoredSettings& settings, PushClient& client, const QString& appId);

    /// The configuration's `push/appId`, or the all-zero one, which no service knows.
    [[nodiscard]] static QString AppIdOf(const StoredSettings& configuration);

    /// Does nothing within 14 days of a dismissal.
    void ShowNotificationPrompt();
    /// While another dialog has the screen, a prompt that falls due waits until it is let go, and an open one steps
    /// aside until then.
    void HoldBack(bool held);
    Q_INVOKABLE void CloseNotificationPrompt();
    Q_INVOKABLE void EnableNotificationsButton();
    void DeletePlayerPref();
    void TestDeviceInfo() const;

    std::function<QDateTime()> wallClock = [] { return QDateTime::currentDateTime(); };

private:
    Task<> PromptSoon();
    void PromptIfDue();

    StoredSettings& settings;
    PushClient& client;
    bool heldBack = false;
    bool due = false;
    TaskScope tasks;
};

} // namespace tarnix
