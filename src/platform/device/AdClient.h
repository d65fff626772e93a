#pragma once

#include <QObject>

namespace tarnix {

/// An ad network's client. It signals on the interface thread.
class AdClient : public QObject {
    Q_OBJECT

public:
    /// Throws when the device's identifier service fails.
    [[nodiscard]] virtual QString AdvertisingId() const = 0;
    [[nodiscard]] virtual bool IsOnline() const = 0;
    virtual void StartConsoleLogger() = 0;
    virtual void SetTestMode(bool on) = 0;
    virtual void SetPersonalized(bool allowed) = 0;
    virtual void Initialize(const QString& publisherId, const QString& appId) = 0;

    virtual void Load(const QString& unit) = 0;
    [[nodiscard]] virtual bool IsReady(const QString& unit) const = 0;
    virtual void ShowFullScreen(const QString& unit) = 0;
    virtual void ShowBanner(const QString& unit) = 0;
    virtual void HideBanner() = 0;

signals:
    void initialized();
    void loaded(const QString& unit);
    void failedToLoad(const QString& unit);
    void failedToShow(const QString& unit);
    void closed(const QString& unit);
};

} // namespace tarnix
