#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class StoredSettings;
class Terms;

/// The interface language, and whether lists show names in Japanese script.
class LocalizationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool japanese READ IsJapanese NOTIFY changed)
    Q_PROPERTY(bool japNames READ JapNames NOTIFY changed)

public:
    LocalizationController(StoredSettings& settings, Terms& terms);

    /// Also turns Japanese names on or off to match.
    Q_INVOKABLE void SetLanguage(bool japanese);
    Q_INVOKABLE void EnableJapNames() { SetJapNames(true); }
    Q_INVOKABLE void DisableJapNames() { SetJapNames(false); }

    [[nodiscard]] bool IsJapanese() const;
    [[nodiscard]] bool JapNames() const { return japNames; }
    /// The form of a name that lists show.
    [[nodiscard]] QString Shown(const QString& name, const QString& japName) const
    {
        return japNames && !japName.isEmpty() ? japName : name;
    }

signals:
    void changed();

private:
    void SetJapNames(bool on);

    StoredSettings& settings;
    Terms& terms;
    bool japNames = false;
};

} // namespace tarnix
