#include "tour/Tour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ShellTour : public Tour {
protected:
    // Call it before the Open() or Launch() that is meant to show ads.
    void EnableAds() { WriteFile(dataDir.filePath("settings/configuration.ini"), "[ads]\nenabled=true\n"); }
    bool IsOn(const QString& path) { return Find(path).property("on").toBool(); }

    QStringList History()
    {
        QStringList names;
        for (const QObject* button : scene->shell.Navigation().History()) {
            names.append(button->objectName());
        }
        return names;
    }
};

TEST_F(ShellTour, TheFirstStartAsksInOrderAndTheSecondGoesStraightHome)
{
    // Without stored settings the application has no answers on record and asks its first
    // questions.
    QFile::remove(dataDir.filePath("settings/tarnix.ini"));
    EnableAds();
    Open();
    Find("languageStep");
    Save("first-start-language");
    Tap("languageStep > ok");
    // Back must not get round a question: the control step still has to be there for the next tap.
    // The consent step is held to the same below.
    Back();
    Tap("controlStep > platformOnly");
    Save("first-start-platform");
    Tap("platformStep > mobile");
    Tap("mobileAlternative");
    Save("first-start-controls");
    Tap("controlStep > ok");
    Back();
    Find("consentStep");
    Save("first-start-consent");
    // Nothing may be requested from the server before the consent is answered.
    EXPECT_THAT(server.Requests(), ElementsAre());

    Tap("consentStep > allow");
    WaitUntilGone("firstStart");
    WaitUntilReady();
    EXPECT_TRUE(services->ads.personalized);
    Tap("notificationPrompt > notNow");
    WaitUntilGone("notificationPrompt");

    Launch();
    EXPECT_FALSE(IsShown("firstStart"));
    OpenFromMenu("settings");
    EXPECT_TRUE(IsOn("mobileMode"));
    EXPECT_TRUE(IsOn("personalizedAds"));
    // The change has to reach the ads service at once, without a restart.
    Tap("personalizedAds");
    EXPECT_FALSE(services->ads.personalized);
    EXPECT_FALSE(IsShown("notificationPrompt"));
}

TEST_F(ShellTour, BackClosesOverlaysThenWalksTheHistoryAndNeverQuits)
{
    Launch();
    OpenFromMenu("language");
    Save("language");
    OpenFromMenu("controlType");
    Save("control-type");
    OpenFromMenu("language");
    // Three visits leave two entries: opening the language screen again moves it to the end
    // instead of listing it twice.
    EXPECT_THAT(History(), ElementsAre("controlType", "language"));

    OpenFromMenu("settings");
    Tap("creditsLink");
    Save("credits");
    Back();
    WaitUntilGone("credits");
    OpenMenu();
    Save("side-menu");
    Back();
    WaitUntilGone("sideMenu");
    // The button in the screen's corner must do the same as Back. From here the way leads over
    // language and control type to the home screen.
    Tap("settingsScreen > leading");
    Find("languageScreen");
    Back();
    Find("controlTypeScreen");
    Back();
    // One press more than there are screens: on the home screen it must leave the window open.
    Back();
    Find("home");
    EXPECT_THAT(History(), ElementsAre());
    EXPECT_TRUE(window->isVisible());
    services->loop.Skip(21s);
    Find("swipeHint");
}

TEST_F(ShellTour, TheMenusEdgeTabSaysWhatItOpensAndLeavesTheBannerFree)
{
    Launch();
    services->loop.Skip(21s);
    Find("swipeHint");
    EXPECT_EQ(Text("swipeHint").remove(' '), Tr("HomeScreen", "Menu"));
    // One letter under the other: a mark that lies along a horizontal line, such as the long vowel mark, stands turned.
    const QList<QQuickItem*> letters = FindAll("swipeHint > letter");
    // The hint has one item per character, so the loop below sees the whole word.
    ASSERT_EQ(letters.size(), Tr("HomeScreen", "Menu").size());
    for (const QQuickItem* letter : letters) {
        const bool along = QStringLiteral("ー-~").contains(letter->property("text").toString());
        EXPECT_EQ(letter->rotation(), along ? 90 : 0) << letter->property("text").toString().toStdString();
    }
    // Checks upright and sideways. The second turn transposes the size again, so the window ends
    // as it began: 400 by 800, 800 by 400, 400 by 800.
    for (int turn = 0; turn < 2; ++turn) {
        ExpectApart({"swipeHint", "carousel"});
        Resize(window->size().transposed());
    }
    Save("home-swipe-hint");
    Tap("swipeHint");
    Find("sideMenu");
}

TEST_F(ShellTour, EverySettingTakesEffectAndSurvivesARestart)
{
    options.platform = PlatformKind::Android;
    prepare = [](Services& device) { device.display.refreshRate = 120; };
    Launch();
    const QColor firstTheme = window->color();
    OpenFromMenu("settings");
    Save("settings");
    const QStringList switches {"mobileMode", "japNames", "statStyle", "feedback", "rotation", "fullScreen"};
    QList<bool> flipped;
    for (const QString& name : switches) {
        // Keeps the opposite of each starting state, which is what the switch must show from now
        // on, before and after a restart.
        flipped.append(!IsOn(name));
        Tap(name);
    }
    Tap("frameRate");
    Tap("theme");
    // The other theme than the one the tour started in.
    Tap(scene->settings.AppSettings().property("theme").toInt() == 1 ? "options > floodlight" : "options > dark");
    // Keeps waits from moving the loop's time on, so that the scale panel, which closes by itself,
    // stays open until the explicit skip below.
    skipPerMoment = {};
    Tap("uiScale");
    Tap("scaleSlider", {0.01, 0.5});
    Save("interface-scale");
    services->loop.Skip(5s);
    WaitUntilGone("scalePanel");

    // The first round checks the running application, the second what a restart has read back. The
    // launch that ends the second round leaves the settings open for the reset below.
    for (int run = 0; run < 2; ++run) {
        for (qsizetype i = 0; i < switches.size(); ++i) {
            EXPECT_EQ(IsOn(switches[i]), flipped[i]) << switches[i].toStdString();
        }
        EXPECT_EQ(Text("frameRate"), Tr("tarnix::PlatformManager", "FRAME RATE") + ": 90 FPS");
        EXPECT_EQ(services->loop.TargetFrameRate(), 90);
        EXPECT_EQ(scene->settings.Game().Mode(), GameMode::Mobile);
        EXPECT_FALSE(services->haptics.enabled);
        EXPECT_NE(window->color(), firstTheme);
        // The slider's low end is a scale of 0.8, and the screen is laid out larger to fill the
        // window: 400 pixels hold 500 units.
        EXPECT_NEAR(Find("settingsScreen").width(), window->width() / 0.8, 0.1);
        Launch();
        OpenFromMenu("settings");
    }
    Tap("uiScale");
    Tap("scalePanel > default");
    EXPECT_EQ(Find("settingsScreen").width(), window->width());
    // The default is kept as the absence of the key, not as a stored value.
    EXPECT_FALSE(services->settings.HasKey("uiScale"));
}

TEST_F(ShellTour, JapaneseTurnsJapaneseNamesOnAndHasRealGlyphs)
{
    Launch();
    OpenFromMenu("language");
    Tap("japanese");
    EXPECT_EQ(Text("title"), "言語");
    Launch();
    OpenFromMenu("settings");
    EXPECT_TRUE(IsOn("japNames"));
    Save("settings-japanese");

    // Lays the title out in its own font to get at the glyphs. Index 0 is a font's glyph for
    // missing characters, so none may be 0. Without a line created there would be no glyph runs to
    // look at.
    QTextLayout layout(Text("title"), Find("title").property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    EXPECT_THAT(layout.glyphRuns().at(0).glyphIndexes(), testing::Each(testing::Ne(0U)));
}

TEST_F(ShellTour, TheMainScreensOpenInJapaneseInTheDarkTheme)
{
    Launch();
    scene->settings.Localization().SetLanguage(true);
    scene->settings.AppSettings().ChangeThemeDropdown(1);
    Save("japanese-home");
    for (const QString entry : {"players", "finder", "managers", "newPlayers"}) {
        OpenFromMenu(entry);
        // A small Latin letter betrays a title left in English; capitals pass, as in
        // abbreviations.
        EXPECT_FALSE(Text("title").contains(QRegularExpression("[a-z]"))) << entry.toStdString();
        Save("japanese-" + entry);
    }
    // Relies on the last entry of the loop, whose screen shows a grid of cards.
    Tap("grid > card");
    Find("playerScreen");
    Save("japanese-player");
}

TEST_F(ShellTour, ThePlayerMenuSharesALinkAndClosesOnBack)
{
    Launch();
    // Japanese names come on with the Japanese language.
    scene->settings.Localization().DisableJapNames();
    // The name holds markup, which the heading and the shared text must pass on as plain
    // characters. The id is too large for 32 bits, so it also has to survive every step in full
    // width.
    scene->data.Databases().player.Execute(
        "INSERT INTO `player export` (PlayerID, Name, JapName) VALUES (52799912125109, '<b>A', 'エー')");
    scene->shell.PlayerMenu().ShowContextMenu(52'799'912'125'109);
    EXPECT_EQ(scene->shell.PlayerMenu().property("title").toString(), "<b>A");
    Back();
    WaitUntilGone("contextMenu");
    // The heading follows the lists' script, while a share names the card as the database spells it.
    scene->settings.Localization().EnableJapNames();
    scene->shell.PlayerMenu().ShowContextMenu(52'799'912'125'109);
    EXPECT_EQ(scene->shell.PlayerMenu().property("title").toString(), "エー");
    Tap("contextMenu > Share");
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(), "<b>A\nhttps://share.tarnix.invalid/tarnix21/?player=52799912125109");
}

TEST_F(ShellTour, AdsShowAsPlaceholdersOnlyWhenConfigured)
{
    Launch();
    OpenFromMenu("settings");
    EXPECT_THAT(services->ads.loadRequests, ElementsAre());

    EnableAds();
    // With ads enabled a start may ask for consent, as on the first start; a stored answer keeps
    // that question out of the way.
    prepare = [](Services& device) { device.settings.SetFlag("RelevantAds", false); };
    Launch();
    // One second past the time before the first ad, so that opening the next screen finds an ad
    // due.
    services->loop.Skip(usualAdTimings.beforeFirstAd + 1s);
    OpenFromMenu("settings");
    Find("fullScreenAd");
    Save("ads");
    // Back may take away the ad alone: the banner and the settings beneath it must remain.
    Back();
    WaitUntilGone("fullScreenAd");
    Find("banner");
    Find("settingsScreen");
}

} // namespace
} // namespace tarnix
