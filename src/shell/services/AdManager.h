#pragma once

#include "shell/services/AdUnit.h"

#include <QDateTime>

namespace tarnix {

class StoredSettings;

/// What the publisher configures, in the group "ads". Without it there are no ads.
struct AdConfiguration {
    static AdConfiguration Read(const StoredSettings& configuration);

    bool enabled = false;
    bool consentNeeded = false;
    bool consoleLogger = false;
    QString publisherId;
    QString appId;
    QString testDevice;
};

/// The pauses before the first interstitial and between two of them, counted in foreground time.
struct AdTimings {
    std::chrono::seconds beforeFirstAd;
    std::chrono::seconds betweenAds;
};

inline constexpr AdTimings usualAdTimings {std::chrono::seconds(120), std::chrono::seconds(240)};
inline constexpr AdTimings firstRunAdTimings {std::chrono::seconds(600), std::chrono::seconds(480)};

/// Starts the ad client and decides when its banner, interstitial and app-open ads show. A request for an ad that is
/// not loaded or not due is dropped.
class AdManager : public QObject {
    Q_OBJECT

public:
    AdManager(FrameLoop& loop, AdClient& client, AdConfiguration configuration);

    /// Initialises the client as soon as the device is online.
    void InitPlaywireSDK();
    void ShowBanner();
    void HideBanner();
    void SetBannerShown(bool shown) { shown ? ShowBanner() : HideBanner(); }
    void ShowInterstitial();
    void ResetAdTimer() { RestartCooldown(timings.betweenAds); }
    /// A first run leaves longer pauses.
    void UseFirstRunTimings() { timings = firstRunAdTimings; }
    void DontShowAppOpenAd() { dontShowAppOpenAd = true; }
    void EnableAppOpenAd() { dontShowAppOpenAd = false; }
    /// Coming back to the foreground may show the app-open ad.
    void SetForeground(bool inFront);

    AdTimings timings = usualAdTimings;
    std::function<QDateTime()> wallClock = QDateTime::currentDateTimeUtc;

private:
    [[nodiscard]] bool IsTestDevice() const;
    Task<> InitializeWhenOnline();
    void LoadAds();
    void RestartCooldown(Duration length);
    void ShowAppOpenAd();

    FrameLoop& loop;
    AdClient& client;
    const AdConfiguration configuration;
    AdUnit banner;
    AdUnit interstitial;
    AdUnit appOpen;
    bool initialized = false;
    bool bannerAdReady = false;
    bool isShowing = false;
    Duration cooldownEnd {};
    std::optional<Duration> leftForegroundAt;
    bool dontShowAppOpenAd = false;
    QDateTime loadTime;
    TaskScope starting;
};

} // namespace tarnix
