/*
 * Runs ads, notification prompt, toasts, announcements, display and frame rate against the desktop
 * implementations of the device services. Time has two sources that a test moves by hand: the
 * frame loop's frozen clock, advanced with Skip, for delays and countdowns, and now, the wall
 * clock handed to some services, for ages in hours and days. Settings go to a file in a temporary
 * folder, and a new service built on the same store plays the part of a new start of the
 * application.
 */
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/device/DesktopAdClient.h"
#include "platform/device/DesktopServices.h"
#include "shell/popups/AnnouncementScript.h"
#include "shell/popups/NotificationController.h"
#include "shell/services/AdManager.h"
#include "shell/services/CrashReporting.h"
#include "shell/services/OnesignalControllerScript.h"
#include "shell/settings/DisplaySettings.h"
#include "shell/settings/PlatformManager.h"
#include "shell/settings/UIScale.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class ServicesTest : public testing::Test {
protected:
    ServicesTest()
    {
        ads.wallClock = [this] { return now; };
    }

    void StartAds()
    {
        loop.Run(GooglePlayerDependencyCheck(crashes, ads));
        loop.RunFrame();
    }

    /// The full-screen ad that `ask` brings up, which is then closed.
    QString Shown(const std::function<void()>& ask)
    {
        ask();
        QString unit = client.fullScreenUnit;
        // Closing must succeed exactly when an ad was up, and a second close must fail, so one
        // request cannot stack two ads.
        EXPECT_EQ(client.CloseFullScreen(), !unit.isEmpty());
        EXPECT_FALSE(client.CloseFullScreen());
        loop.RunFrame();
        return unit;
    }

    QString Interstitial()
    {
        return Shown([this] { ads.ShowInterstitial(); });
    }

    QString Return()
    {
        // Goes to the background first, because the ad under test appears on the way back to the
        // foreground.
        ads.SetForeground(false);
        return Shown([this] { ads.SetForeground(true); });
    }

    LogCapture log;
    // Declared before settings, whose file path comes from it; likewise loop and client precede
    // ads.
    QTemporaryDir folder;
    StoredSettings settings {folder.filePath("settings.ini")};
    QDateTime now = QDate(2024, 3, 1).startOfDay();
    FrameLoop loop {FrameLoop::FrozenClock()};
    UXManager navigation;
    DesktopDisplay display;
    DesktopCrashClient crashes;
    DesktopAdClient client;
    AdManager ads {loop, client, {.enabled = true, .testDevice = "mine"}};
};

TEST_F(ServicesTest, AdsStartAfterThePassedCheckOnceOnlineAndRetryFailedLoads)
{
    crashes.status = "UnavailableMissing";
    StartAds();
    EXPECT_TRUE(client.loadRequests.isEmpty());

    crashes.status = CrashClient::available;
    client.online = false;
    client.loadsFail = true;
    client.advertisingId = "mine";
    StartAds();
    loop.Skip(5s);
    EXPECT_EQ(log.Lines().count("Playwire no internet connection"), 1);
    // Test mode follows from the advertising id being equal to testDevice in the fixture's
    // configuration.
    EXPECT_TRUE(client.testMode);
    client.online = true;
    loop.Skip(20s);
    ads.ShowBanner();
    EXPECT_EQ(client.loadRequests, (QStringList {"banner-320x50", "app-open-ad", "interstitial"}));
    EXPECT_EQ(client.bannerUnit, "");

    client.loadsFail = false;
    loop.Skip(2s);
    ads.SetBannerShown(true);
    // The earlier load had failed, so a banner here proves that it was requested again.
    EXPECT_EQ(client.bannerUnit, "banner-320x50");
    ads.SetBannerShown(false);
    EXPECT_EQ(client.bannerUnit, "");
}

TEST_F(ServicesTest, InterstitialsKeepTheirDistanceInForegroundTimeEvenAfterAFailedShow)
{
    ads.timings = {10s, 30s};
    StartAds();
    loop.Skip(10s);
    // Exactly ten seconds is still too early; one second more is enough.
    EXPECT_EQ(Interstitial(), "");
    loop.Skip(1s);
    EXPECT_EQ(Interstitial(), "interstitial");

    ads.SetForeground(false);
    loop.Skip(60s);
    EXPECT_EQ(Shown([this] { ads.SetForeground(true); }), "") << "coming back from an interstitial";
    // The 60 seconds in the background do not count towards the 30 that must pass between two
    // interstitials.
    EXPECT_EQ(Interstitial(), "");

    loop.Skip(31s);
    client.showsFail = true;
    Interstitial();
    client.showsFail = false;
    loop.Skip(31s);
    EXPECT_EQ(Interstitial(), "interstitial");
}

TEST_F(ServicesTest, AnAppOpenAdLastsFourHours)
{
    StartAds();
    EXPECT_EQ(Return(), "app-open-ad");
    now = now.addSecs(4 * 3600);
    // At exactly four hours the loaded ad is too old to show. This return brings nothing, and the
    // one after it has a fresh ad.
    EXPECT_EQ(Return(), "");
    EXPECT_EQ(Return(), "app-open-ad");
}

TEST_F(ServicesTest, TheNotificationPromptStaysAwayForFourteenDaysOrOnceAllowed)
{
    DesktopPushClient push(settings);
    // Each call is one start: new navigation and prompt, same settings and push client. The answer
    // is given only if the prompt opened.
    const auto promptsAtStart = [&](auto answer) {
        UXManager run;
        OnesignalControllerScript prompt(loop, run, settings, push, "");
        prompt.wallClock = [this] { return now; };
        loop.Skip(5s);
        const bool shown = prompt.IsOpen();
        if (shown) {
            (prompt.*answer)();
        }
        return shown;
    };
    EXPECT_TRUE(promptsAtStart(&OnesignalControllerScript::CloseNotificationPrompt));
    // Fourteen days to the second still keep it away; one second more brings it back.
    now = now.addDays(14);
    EXPECT_FALSE(promptsAtStart(&OnesignalControllerScript::CloseNotificationPrompt));
    now = now.addSecs(1);
    EXPECT_TRUE(promptsAtStart(&OnesignalControllerScript::EnableNotificationsButton));
    EXPECT_FALSE(promptsAtStart(&OnesignalControllerScript::EnableNotificationsButton));
}

TEST_F(ServicesTest, ThePushAppIdComesFromTheConfigurationOrIsAllZeros)
{
    StoredSettings configuration {folder.filePath("configuration.ini")};
    EXPECT_EQ(OnesignalControllerScript::AppIdOf(configuration), "00000000-0000-0000-0000-000000000000");
    configuration.SetString("push/appId", "mine");
    EXPECT_EQ(OnesignalControllerScript::AppIdOf(configuration), "mine");
}

TEST_F(ServicesTest, TheNotificationPromptWaitsUntilTheDialogBeforeItHasGone)
{
    DesktopPushClient push(settings);
    UXManager run;
    OnesignalControllerScript prompt(loop, run, settings, push, "");
    prompt.wallClock = [this] { return now; };
    prompt.HoldBack(true);
    loop.Skip(5s);
    EXPECT_FALSE(prompt.IsOpen());
    // The prompt fell due while held back, so the release opens it at once, without another wait.
    prompt.HoldBack(false);
    EXPECT_TRUE(prompt.IsOpen());
    prompt.CloseNotificationPrompt();
    prompt.HoldBack(true);
    prompt.HoldBack(false);
    EXPECT_FALSE(prompt.IsOpen()) << "it falls due once a start";
}

TEST_F(ServicesTest, AnOpenNotificationPromptStepsAsideForALaterDialogAndReturnsAfterIt)
{
    DesktopPushClient push(settings);
    UXManager run;
    OnesignalControllerScript prompt(loop, run, settings, push, "");
    prompt.wallClock = [this] { return now; };
    loop.Skip(5s);
    ASSERT_TRUE(prompt.IsOpen());
    prompt.HoldBack(true);
    EXPECT_FALSE(prompt.IsOpen());
    EXPECT_FALSE(settings.GetString("notifDisabledDate")) << "stepping aside is no dismissal";
    prompt.HoldBack(false);
    EXPECT_TRUE(prompt.IsOpen());
}

TEST_F(ServicesTest, TheStoredFrameRateCountsOnlyOnTheDisplayOfTheFirstStart)
{
    NotificationController toast(loop);
    // First rate, present rate, stored option, expected target. 123 gives 30 + 61 = 91 by integer
    // division; 90 followed by 120 ignores the option because the display changed; at 60 a stored
    // 2 lies beyond the only option, and -1 lies below the range.
    const std::tuple<int, int, int, int> cases[] = {
        {120, 120, 2, 60}, {123, 123, 1, 91}, {90, 90, 1, 67}, {90, 120, 1, 120}, {60, 60, 2, 60}, {120, 120, -1, 120}};
    for (const auto& [firstRate, rate, option, expected] : cases) {
        settings.SetInt("DeviceFrameRate", firstRate);
        settings.SetInt("FrameRateOption", option);
        display.refreshRate = rate;
        PlatformManager manager(loop, settings, display, toast, PlatformKind::Android);
        // The constructor has refreshed already; a second call must not change the outcome.
        manager.Refresh();
        EXPECT_EQ(loop.TargetFrameRate(), expected);
        EXPECT_EQ(manager.IsOffered(), rate >= 90);
    }
}

TEST_F(ServicesTest, ACountOfResultsLeavesForTheHomeScreenWhileOtherNoticesStayTheirTime)
{
    NotificationController toast(loop);
    const auto open = [&] { return toast.property("open").toBool(); };
    for (const auto show : {&NotificationController::ShowResultCount, &NotificationController::ShowListSize}) {
        (toast.*show)(3);
        ASSERT_TRUE(open());
        toast.HideResultCount();
        EXPECT_FALSE(open());
        EXPECT_EQ(toast.Text(), "3 Results");
    }
    toast.ShowResultCount(3);
    toast.ShowNotification("Squad Saved");
    // The notice has replaced the count, so hiding counts must leave it open.
    toast.HideResultCount();
    EXPECT_TRUE(open());
    loop.Skip(2s);
    toast.ShowResultCount(0);
    // Four seconds after the notice but only two after the new count, which has started its own
    // time and is gone after three.
    loop.Skip(2s);
    EXPECT_TRUE(open()) << "a new notice has its full time";
    loop.Skip(1s);
    EXPECT_FALSE(open());
}

TEST_F(ServicesTest, TallScreensAreCappedAndSafeAreasSwitchBothWays)
{
    display.resolution = {1080, 2400};
    display.unsafeMargins = {1, 2, 3, 4};
    DisplaySettings screen(settings, display, PlatformKind::IPhone);
    EXPECT_TRUE(log.Contains("Render resolution 864x1920"));
    screen.DisableAllSafeAreas();
    EXPECT_EQ(screen.SafeInsets(), (QList {0, 0, 0, 0}));
    screen.EnableAllSafeAreas();
    // At start only left and top are kept clear, so the right 3 and bottom 4 are reported as 0.
    EXPECT_EQ(screen.SafeInsets(), (QList {1, 2, 0, 0}));
}

TEST_F(ServicesTest, ReopeningTheScalePanelRestartsItsOneCountdown)
{
    UIScale scale(loop, navigation, settings);
    scale.ShowUIScaleSlider();
    scale.UIScaleSlider(1.1F);
    loop.Skip(3s);
    scale.ShowUIScaleSlider();
    loop.Skip(3s);
    // Six seconds after the first opening but three after the second, so an old countdown left
    // running would have closed the panel and stored the scale.
    EXPECT_TRUE(scale.IsOpen());
    EXPECT_FALSE(settings.HasKey("uiScale"));
    loop.Skip(1s);
    EXPECT_FALSE(scale.IsOpen());
    EXPECT_EQ(settings.GetFloat("uiScale"), 1.1F);
}

TEST_F(ServicesTest, AnAnnouncementShowsOncePerRun)
{
    AnnouncementScript announcement(loop, navigation);
    announcement.Follow(std::nullopt);
    loop.Skip(3s);
    EXPECT_FALSE(announcement.IsOpen()) << "a control file without the section";
    // The loop value is also the expected result: the announcement opens after its two seconds in
    // the first round and not at all in the second. Back closes it in between, so the second round
    // cannot see the first one still open.
    for (const bool first : {true, false}) {
        announcement.Announcement({.title = "News", .timerSeconds = 2});
        loop.Skip(1s);
        EXPECT_FALSE(announcement.IsOpen());
        loop.Skip(1s);
        EXPECT_EQ(announcement.IsOpen(), first);
        navigation.BackButton();
    }
}

} // namespace
} // namespace tarnix
