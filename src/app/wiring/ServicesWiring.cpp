/*
 * Connects ads, consent, push notifications and crash reporting to the shell. The shell's signals
 * ask for adverts and the banner, the application's state tells the ads whether they are in front,
 * and two start-up tasks run in checks.
 */
#include "app/wiring/ServicesWiring.h"

#include "shell/services/CrashReporting.h"

#include <QGuiApplication>

namespace tarnix {

ServicesWiring::ServicesWiring(Services& services, ShellWiring& shell)
    : adConfiguration(AdConfiguration::Read(services.configuration))
    , ads(services.loop, services.ads, adConfiguration)
    , consent(services.settings, services.ads, adConfiguration.consentNeeded, services.platform == PlatformKind::IPhone)
    , push(services.loop, shell.Navigation(), services.settings, services.push,
          OnesignalControllerScript::AppIdOf(services.configuration))
    , checks(services.loop)
{
    shell.BottomBar().Add(0, View::Of("App/BannerPlaceholder", {{"ads", &services.ads}}));
    shell.Overlays().Add(FullScreenAd, View::Of("App/FullScreenAdPlaceholder", {{"ads", &services.ads}}));
    shell.Overlays().Add(Popups, View::Of("Shell/NotificationPrompt", {{"push", &push}}));
    // Hands the press to the ad client and returns its answer, so Back goes on to other handlers
    // if no full-screen ad was closed.
    shell.Navigation().AddBackHandler(
        BackRank::FullScreenAd, [&client = services.ads] { return client.CloseFullScreen(); });

    QObject::connect(&shell.Menu(), &MainMenu::interstitialRequested, &ads, &AdManager::ShowInterstitial);
    QObject::connect(&shell, &ShellWiring::bannerRequested, &ads, &AdManager::SetBannerShown);
    // Only ApplicationActive counts as foreground: an inactive, hidden or suspended application
    // gives false.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &ads,
        [this](Qt::ApplicationState state) { ads.SetForeground(state == Qt::ApplicationActive); });

    checks.Start(GooglePlayerDependencyCheck(services.crashes, ads));
    checks.Start(StartCrashReporting(services.crashes));
}

} // namespace tarnix
