/*
 * Brings up the ad client and rations its ads. Initialisation waits for a connection, and the
 * client's signal then starts the first cooldown and loads the three units. Interstitials wait for
 * a cooldown that excludes time in the background, while app-open ads are tied to returning to the
 * foreground.
 */
#include "shell/services/AdManager.h"

#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/device/AdClient.h"
#include "shell/internal/ShellLog.h"

namespace tarnix {

using namespace std::chrono_literals;

AdConfiguration AdConfiguration::Read(const StoredSettings& configuration)
{
    const bool enabled = configuration.GetFlag("ads/enabled").value_or(false);
    // Unless configured otherwise, consent is needed exactly when ads are enabled.
    return {
        .enabled = enabled,
        .consentNeeded = configuration.GetFlag("ads/consentNeeded").value_or(enabled),
        .consoleLogger = configuration.GetFlag("ads/consoleLogger").value_or(false),
        .publisherId = configuration.GetString("ads/publisherId").value_or("0000000"),
        .appId = configuration.GetString("ads/appId").value_or("000"),
        .testDevice = configuration.GetString("ads/testDevice").value_or(""),
    };
}

AdManager::AdManager(FrameLoop& loop, AdClient& client, AdConfiguration configuration)
    : loop(loop)
    , client(client)
    , configuration(std::move(configuration))
    , banner(loop, client, "banner-320x50")
    , interstitial(loop, client, "interstitial")
    , appOpen(loop, client, "app-open-ad")
    , starting(loop)
{
    connect(&client, &AdClient::initialized, this, &AdManager::LoadAds);
    connect(&banner, &AdUnit::loaded, this, [this] { bannerAdReady = true; });
    connect(&appOpen, &AdUnit::loaded, this, [this] { loadTime = wallClock(); });
    // The unit also reports a failed show as closed, so isShowing cannot stay set after one.
    connect(&interstitial, &AdUnit::closed, this, [this] {
        isShowing = false;
        ResetAdTimer();
    });
}

void AdManager::InitPlaywireSDK()
{
    if (!configuration.enabled) {
        return;
    }
    if (configuration.consoleLogger) {
        client.StartConsoleLogger();
    }
    const bool testMode = IsTestDevice();
    client.SetTestMode(testMode);
    qCInfo(shellLog, "playwire test mode = %s", testMode ? "True" : "False");
    starting.Restart(InitializeWhenOnline());
}

bool AdManager::IsTestDevice() const
{
    QString id;
    try {
        id = client.AdvertisingId();
    } catch (const std::exception& error) {
        // A failure leaves the ID empty, and the device is then treated as an ordinary one.
        qCCritical(shellLog, "Failed to get advertising ID: %s", error.what());
    }
    if (id.isEmpty()) {
        qCInfo(shellLog, "Advertising ID is not available on this device.");
    }
    return !id.isEmpty() && id == configuration.testDevice;
}

Task<> AdManager::InitializeWhenOnline()
{
    if (!client.IsOnline()) {
        qCInfo(shellLog, "Playwire no internet connection");
    }
    while (!client.IsOnline()) {
        co_await Wait(1s);
    }
    qCInfo(shellLog, "Playwire internet connection is available");
    client.Initialize(configuration.publisherId, configuration.appId);
}

void AdManager::LoadAds()
{
    qCInfo(shellLog, "Playwire SDK initialized");
    initialized = true;
    RestartCooldown(timings.beforeFirstAd);
    for (AdUnit* unit : {&banner, &appOpen, &interstitial}) {
        unit->Load();
    }
}

void AdManager::ShowBanner()
{
    if (bannerAdReady) {
        client.ShowBanner(banner.name);
    }
}

void AdManager::HideBanner()
{
    if (bannerAdReady) {
        client.HideBanner();
    }
}

void AdManager::ShowInterstitial()
{
    if (interstitial.IsReady() && !isShowing && loop.Now() > cooldownEnd) {
        isShowing = true;
        // Keeps the next return to the foreground from putting an app-open ad on top of this one.
        DontShowAppOpenAd();
        client.ShowFullScreen(interstitial.name);
    }
}

void AdManager::RestartCooldown(Duration length)
{
    // In the background the cooldown counts from the moment of leaving, because SetForeground adds
    // the whole absence later. Left at 1000 s and restarted with 240 s, it ends at 1240; a return
    // at 1060 moves that to 1300, a full 240 s ahead.
    cooldownEnd = leftForegroundAt.value_or(loop.Now()) + length;
}

void AdManager::SetForeground(bool inFront)
{
    if (!inFront) {
        // A repeated report of leaving keeps the first time.
        leftForegroundAt = leftForegroundAt.value_or(loop.Now());
    } else if (const std::optional<Duration> left = std::exchange(leftForegroundAt, std::nullopt);
               left && initialized) {
        cooldownEnd += loop.Now() - *left;
        ShowAppOpenAd();
    }
}

void AdManager::ShowAppOpenAd()
{
    constexpr std::chrono::seconds lifetime = 4h;
    // The exchange comes first, so the request to skip is used up even when isShowing alone would
    // have stopped the ad.
    if (std::exchange(dontShowAppOpenAd, false) || isShowing) {
        return;
    }
    // An ad loaded 14399 seconds ago still shows; at 14400, or if none was ever loaded, a new one
    // is loaded for a later return.
    if (loadTime.isValid() && loadTime.secsTo(wallClock()) < lifetime.count()) {
        client.ShowFullScreen(appOpen.name);
    } else {
        appOpen.Load();
    }
}

} // namespace tarnix
