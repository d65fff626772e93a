/*
 * Stands in for an ad network with state that can be set and read directly. Public fields decide
 * how loads and showings turn out, and others record what was asked. The window follows the two
 * unit properties through one shared signal, and an empty unit means that nothing is shown there.
 */
#pragma once

#include "platform/device/AdClient.h"

#include <QSet>
#include <qqmlintegration.h>

namespace tarnix {

/// Contacts no network: its ads are labelled placeholders, which the window draws.
class DesktopAdClient : public AdClient {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns it")
    Q_PROPERTY(QString bannerUnit MEMBER bannerUnit NOTIFY shownChanged)
    Q_PROPERTY(QString fullScreenUnit MEMBER fullScreenUnit NOTIFY shownChanged)

public:
    [[nodiscard]] QString AdvertisingId() const override { return advertisingId; }
    [[nodiscard]] bool IsOnline() const override { return online; }
    void StartConsoleLogger() override { logging = true; }
    void SetTestMode(bool on) override { testMode = on; }
    void SetPersonalized(bool allowed) override { personalized = allowed; }
    void Initialize(const QString& publisherId, const QString& appId) override;
    void Load(const QString& unit) override;
    [[nodiscard]] bool IsReady(const QString& unit) const override { return readyUnits.contains(unit); }
    void ShowFullScreen(const QString& unit) override;
    void ShowBanner(const QString& unit) override;
    // Hiding is showing the empty unit, so the window hears of it through the same signal.
    void HideBanner() override { ShowBanner({}); }

    /// Whether one was shown.
    Q_INVOKABLE bool CloseFullScreen();

    // How the pretended network behaves.
    QString advertisingId;
    // Only reported by IsOnline; Load does not consult it, and fails by `loadsFail` alone.
    bool online = true;
    bool loadsFail = false;
    bool showsFail = false;

    // What it was asked.
    bool testMode = false;
    bool personalized = false;
    // In order and with repeats, including the loads that failed.
    QStringList loadRequests;
    QString bannerUnit;
    QString fullScreenUnit;

signals:
    void shownChanged();

private:
    void Log(const QString& line) const;

    bool logging = false;
    // Units loaded and not yet shown.
    QSet<QString> readyUnits;
};

} // namespace tarnix
