#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class Haptics;
class StoredSettings;

/// How the application looks and feels: theme, stat style, charts and haptic feedback.
class AppSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// 0 for the first theme, 1 for the dark one.
    Q_PROPERTY(int theme MEMBER theme NOTIFY changed)
    Q_PROPERTY(bool alternativeStyle MEMBER alternativeStyle NOTIFY changed)
    Q_PROPERTY(bool charts MEMBER charts NOTIFY changed)
    Q_PROPERTY(bool feedback READ HasFeedback NOTIFY changed)

public:
    AppSettings(StoredSettings& settings, Haptics& haptics);

    Q_INVOKABLE void ChangeThemeDropdown(int value);
    /// On stands for the standard style.
    Q_INVOKABLE void ChangeTextStyleToggle(bool on);
    /// Not stored: charts are back at the next start.
    Q_INVOKABLE void DisableChartAndGraphObjects(bool toggleOn);
    Q_INVOKABLE void EnableAllFeedback() { SetFeedback(true); }
    Q_INVOKABLE void DisableAllFeedback() { SetFeedback(false); }

    [[nodiscard]] bool HasFeedback() const;

signals:
    void changed();

private:
    void SetFeedback(bool on);

    StoredSettings& settings;
    Haptics& haptics;
    int theme = 0;
    bool alternativeStyle = false;
    bool charts = true;
};

} // namespace tarnix
