/*
 * Checks how menu buttons, screens, the back key and deep links work together, mainly by the order
 * of events. The fixture gives each test its own navigation with buttons a and b; "+a" in the
 * trace means that a's screen was shown and "-a" that it was hidden. Tests act, then read and
 * empty the trace with Taken. The last two tests need no fixture and drive link handling and the
 * loading text alone.
 */
#include "shell/links/DeepLinkController.h"
#include "shell/navigation/DetailScreen.h"
#include "shell/navigation/internal/BootSceneController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class NavigationTest : public testing::Test {
protected:
    CatergoryButtonScript& Add(const QString& name)
    {
        CatergoryButtonScript& button = menu.Add(navigation.Register(name, {}), {.name = name});
        QObject::connect(&button.Target(), &Screen::shownChanged,
            [this, &button] { trace << (button.Target().IsShown() ? "+" : "-") + button.objectName(); });
        return button;
    }

    template<class Signal>
    void Trace(Signal signal, const char* step)
    {
        QObject::connect(&menu, signal, [this, step] { trace << step; });
    }

    QString Taken() { return std::exchange(trace, {}).join(' '); }

    // Must stay above a and b together with navigation and menu: members are initialised in order
    // of declaration, and Add relies on these.
    QStringList trace;
    UXManager navigation;
    MainMenu menu {navigation};
    CatergoryButtonScript& a = Add("a");
    CatergoryButtonScript& b = Add("b");
};

TEST_F(NavigationTest, APressRunsItsStepsInOrder)
{
    a.Click();
    // Connected in an order unlike the expected one, so the result shows the order of emission,
    // not of connection.
    Trace(&MainMenu::categoryOpened, "opened");
    Trace(&MainMenu::categoryOpening, "opening");
    Trace(&MainMenu::categoryPreparing, "preparing");
    Trace(&MainMenu::bannerRequested, "banner");
    Trace(&MainMenu::interstitialRequested, "interstitial");
    Trace(&MainMenu::categoryEntered, "entered");
    for (CatergoryButtonScript* button : {&a, &b}) {
        QObject::connect(
            &button->Target(), &Screen::preparing, [this, button] { trace << "preparing " + button->objectName(); });
    }
    b.Click();
    // "+a" comes from the first click, before the menu's signals were traced. The first
    // "preparing" is the menu's and "preparing b" the screen's; a's screen, also connected, sends
    // none.
    EXPECT_EQ(Taken(), "+a -a entered interstitial banner preparing preparing b opening +b opened");
    EXPECT_TRUE(b.IsSelected() && !a.IsSelected());
}

TEST_F(NavigationTest, APressUnlessShownAsksTheScreenAndUnlessCurrentAsksTheHistory)
{
    // A second way to a's screen, as two menu entries open one list.
    CatergoryButtonScript& other = menu.Add(a.Target(), {.name = "other"});
    a.Click();
    Taken();
    other.PressUnlessShown();
    EXPECT_EQ(Taken(), "");
    EXPECT_EQ(navigation.GetCurrentScreen(), &a);
    // a's screen is showing but a is the current button, so this press goes through: the shared
    // screen is hidden and shown again, and other becomes current.
    other.PressUnlessCurrent();
    EXPECT_EQ(Taken(), "-a +a");
    EXPECT_EQ(navigation.GetCurrentScreen(), &other);
    other.PressUnlessCurrent();
    EXPECT_EQ(Taken(), "");
    b.PressUnlessShown();
    EXPECT_EQ(Taken(), "-a +b");
    b.PressUnlessCurrent();
    EXPECT_EQ(Taken(), "");
}

TEST_F(NavigationTest, OnlyTheLatestThreeScreensKeepTheirViews)
{
    CatergoryButtonScript& c = Add("c");
    CatergoryButtonScript& d = Add("d");
    const auto kept = [&] {
        QString names;
        for (const CatergoryButtonScript* button : {&a, &b, &c, &d}) {
            names += button->Target().IsKept() ? button->objectName() : "";
        }
        return names;
    };
    for (CatergoryButtonScript* button : {&a, &b, &c, &a}) {
        button->Click();
    }
    // d counts as kept although it has not been opened yet.
    EXPECT_EQ(kept(), "abcd");
    d.Click();
    // The second click on a made b the least recent of the four, so b gives way. Opening b again
    // then costs c its place.
    EXPECT_EQ(kept(), "acd");
    b.Click();
    EXPECT_EQ(kept(), "abd");
}

TEST_F(NavigationTest, AScreensBackHandlerIsAskedOnlyWhileItIsShownAndAButtonsWhileItIsCurrent)
{
    CatergoryButtonScript& other = menu.Add(a.Target(), {.name = "other"});
    QStringList asked;
    navigation.AddBackHandler(BackRank::SettingsScreen, a.Target(), [&] {
        asked << "screen";
        return false;
    });
    navigation.AddBackHandler(BackRank::SettingsScreen, a, [&] {
        asked << "button";
        return true;
    });
    const auto back = [&] {
        asked.clear();
        navigation.BackButton();
        return asked.join(' ');
    };
    b.Click();
    a.Click();
    EXPECT_EQ(back(), "button") << "the one added last is asked first, and took it";
    b.Click();
    other.Click();
    // The screen's handler returns false, so the key goes on to the history and returns to b. With
    // b showing, neither handler is asked.
    EXPECT_EQ(back(), "screen") << "its screen, through another button";
    EXPECT_EQ(navigation.GetCurrentScreen(), &b);
    EXPECT_EQ(back(), "");
}

TEST_F(NavigationTest, BackAsksByRankAndADirectReturnDoesNotPressAgain)
{
    Trace(&MainMenu::categoryEntered, "pressed");
    navigation.AddDirectReturn(BackRank::OSAPlayerScreen, [this](const auto& previous) { return &previous == &a; });
    SlideOutPanelScript credits(navigation, BackRank::SettingsScreen);
    SlideOutPanelScript popup(navigation, BackRank::ComparePlayerScreen);
    a.Click();
    b.Click();
    credits.Show();
    popup.Show();
    Taken();

    // The first two presses close the panels, popup first, and move no screen. The third returns
    // from b to a without a button press, as the direct return accepts a as the previous entry.
    navigation.BackButton();
    EXPECT_TRUE(credits.IsOpen() && !popup.IsOpen());
    navigation.BackButton();
    EXPECT_EQ(Taken(), "");
    navigation.BackButton();
    EXPECT_EQ(Taken(), "-b +a");

    b.Click();
    a.Click();
    Taken();
    // Here the previous entry is b, which the direct return declines, so going back presses b's
    // button.
    navigation.BackButton();
    EXPECT_EQ(Taken(), "-a pressed +b");
}

TEST_F(NavigationTest, ADetailScreenRefreshesExceptOnTheWayBackAndALinkAddsNoHistory)
{
    DetailScreen detail(navigation, menu, navigation.Register("detail", {}));
    QObject::connect(&detail, &DetailScreen::refreshing, [this] { trace << "refresh"; });
    detail.DeepLinkShowFocusedScreen();
    EXPECT_TRUE(navigation.History().empty());
    detail.ShowFocusedScreen();
    a.Click();
    navigation.BackButton();
    // One refresh for the link and one for the normal way in; the return by the back key adds
    // none.
    EXPECT_EQ(Taken(), "refresh refresh +a -a");
    EXPECT_TRUE(detail.HistoryButton().Target().IsShown());
}

TEST_F(NavigationTest, ADetailScreenHidesTheBannerOnEveryWayInUnlessItKeepsIt)
{
    for (const auto banner : {DetailScreen::Banner::Hidden, DetailScreen::Banner::Kept}) {
        DetailScreen detail(navigation, menu, navigation.Register(QString("detail%1").arg(int(banner)), {}), banner);
        QObject::connect(&detail, &DetailScreen::opening, [this] { trace << "opening"; });
        QObject::connect(&detail, &DetailScreen::bannerHidden, [this] { trace << "hidden"; });
        detail.ShowFocusedScreen();
        detail.ShowFocusedScreen(true);
        detail.DeepLinkShowFocusedScreen();
        EXPECT_EQ(Taken(),
            banner == DetailScreen::Banner::Hidden ? "opening hidden opening hidden opening hidden"
                                                   : "opening opening opening");
    }
}

TEST(DeepLinkTest, WaitsForTheDatabaseAndActsOnTheFirstKnownKeyOnly)
{
    const LogCapture log;
    DeepLinkController links;
    QList<PlayerId> opened;
    QObject::connect(&links, &DeepLinkController::playerRequested, [&](PlayerId id) { opened << id; });
    QObject::connect(&links, &DeepLinkController::managerRequested, [&](int id) { opened << -id; });
    // Only the first and fifth queries open something: player wins over the manager before it, an
    // unreadable player still blocks the manager beside it, 5000000000 does not fit a 32-bit int,
    // and "Player" does not match because of its capital.
    for (const char* query : {"manager=1&player=52799912125109", "player=x&manager=2", "manager=5000000000", "Player=3",
             "manager=4", "squad=1&locations=1,2,3.5,4,5"}) {
        links.Receive(QUrlQuery(query));
    }
    EXPECT_TRUE(opened.isEmpty());
    links.DatabaseReady();
    EXPECT_EQ(opened, (QList<PlayerId> {52'799'912'125'109, -4}));
    // Locations are read in pairs; the fifth number has no partner and is dropped.
    EXPECT_EQ(log.Lines(), (QStringList {"player 1 postion = 1,2", "player 2 postion = 3.5,4"}));
}

TEST(BootTest, ShowsThePercentageUnrounded)
{
    BootSceneController boot;
    // The expected texts match progress divided by 0.9 and capped at 100: 0.45 / 0.9 is 50
    // percent, while 1.0 would otherwise give 111.
    for (const auto& [progress, text] : {std::pair {0.45F, "50"}, {0.3F, "33.33334"}, {1.0F, "100"}}) {
        boot.loadProgress = progress;
        EXPECT_EQ(boot.ProgressText(), QString("Loading... %1%").arg(text));
    }
}

} // namespace
} // namespace tarnix
