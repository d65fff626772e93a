/*
 * Runs the controls guide with its real parts joined together: entries are pressed, categories
 * opened and clip bundles fetched from a loopback server, and the view, menu and downloader are
 * then asked what they show. The fixture's loop has a frozen clock, so tests move time on with
 * Skip, or run the loop until a condition holds. Closing the view only starts a delayed teardown,
 * which is why many tests skip a second before the next opening. Settings, bundle and cached clips
 * live in a temporary folder, fresh for each test. Two tests at file level need no fixture: one
 * checks how diagram keys look, the other drives the QML press clock through a clip by hand.
 */
#include "data/Technique.h"
#include "guide/AnimationPlayer.h"
#include "guide/ControlsGuide.h"
#include "guide/GuideController.h"
#include "guide/VideoDownloader.h"
#include "platform/Bundle.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/WebClient.h"
#include "shell/settings/GameSettings.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

// In a press, the two numbers after the control are its start and its length. The tests compare
// clips by address, so an entry must point at these very objects.
const PressAnimation classic {1000, {{Control::ShootButton, 0, 200}}};
const PressAnimation alternative {1000, {{Control::RightStick, 0, 200, 0}}};
const PressAnimation touch {1000, {{Control::TouchShoot, 0, 200}}};

class GuideTest : public testing::Test {
protected:
    // Makes an entry outside the catalogue and joins its press to the guide, as the guide does not
    // know it. The vector holds pointers, so a returned reference stays valid when later entries
    // make it grow.
    ControlButtonScript& Entry(const ControlContent& content, QUrl address = {})
    {
        auto& entry = *made.emplace_back(std::make_unique<ControlButtonScript>(content, std::move(address)));
        // The entry is also the context of the connection, which therefore ends with the entry.
        QObject::connect(
            &entry, &ControlButtonScript::pressed, &entry, [this](auto* pressed) { guide.Open(*pressed); });
        return entry;
    }

    GuideCategory& Category(const QObject& button)
    {
        for (GuideCategory* category : catalogue.Categories()) {
            if (category->button == &button) {
                return *category;
            }
        }
        throw std::logic_error("no such category");
    }

    // Puts a bundle in place as if it had been downloaded earlier. The check comes last so that it
    // finds both the file and the setting.
    void Store(const std::map<QString, QByteArray>& clips)
    {
        Bundle::Write(downloader.FilePath(), clips);
        settings.SetString("DownloadedVideos", "true");
        downloader.CheckForDownloadedVideoAssetBundle();
    }

    // The order of the members matters: each is built from ones above it and destroyed before
    // them. The folder thus outlives all that writes into it, and the entries go before the guide
    // that their presses call.
    QTemporaryDir dir;
    FrameLoop loop {FrameLoop::FrozenClock()};
    StoredSettings settings {dir.filePath("settings.ini")};
    DataFolder folder {dir.filePath("data")};
    WebClient web;
    LoopbackServer server;
    GameSettings game {settings};
    Endpoints endpoints;
    ControlsGuide catalogue {endpoints};
    Guarded<VideoDownloader> downloader {loop, web, settings, folder, server.Address("/bundle")};
    Guarded<FocusedScreen> view {loop, downloader, dir.filePath("clips")};
    Guarded<AdditionalMenuScript> menu {loop};
    GuideController guide {loop, game, view, menu, catalogue.Categories()};
    std::vector<std::unique_ptr<ControlButtonScript>> made;
    // Bare objects in the role of the scene's buttons; a category is recognised by the address of
    // its button.
    const QObject matchButton, dribblingButton, otherButton;

    // The buttons must be set before a test clicks one, or no category would match it.
    void SetUp() override
    {
        catalogue.match.button = &matchButton;
        catalogue.dribbling.button = &dribblingButton;
    }
};

TEST_F(GuideTest, TheTechniquesOfTheCardsAreEntriesAndAGroupListsItsSkillsLastFirst)
{
    for (const auto techniques : {DribblingTechniques(), ShootingTechniques()}) {
        for (const Technique& technique : techniques) {
            const ControlButtonScript* entry = catalogue.EntryFor(technique);
            ASSERT_NE(entry, nullptr) << technique.term;
            EXPECT_EQ(entry->Label(), technique.term);
            EXPECT_TRUE(entry->HasContent()) << technique.term;
        }
    }
    // The last technique may open either the view or the menu, so either will do here, and both
    // are closed afterwards.
    guide.OpenTechnique(catalogue, ShootingTechniques().back());
    EXPECT_TRUE(view.IsShown() || menu.IsShown());
    guide.CloseFocusScreen();
    guide.CloseAdditionalScreen();
    // Lets the closed view finish its teardown; otherwise it would still count as shown when the
    // group is pressed below.
    loop.Skip(1s);

    const auto entries = catalogue.dribbling.Entries();
    guide.CategoryButtonClicked(dribblingButton);
    auto* group = qobject_cast<ControlButtonScript*>(catalogue.dribbling.Entries().at(0));
    ASSERT_GE(group->skillList.size(), 3U);
    group->Press();
    EXPECT_FALSE(view.IsShown());
    ASSERT_TRUE(menu.IsShown());
    EXPECT_EQ(menu.Title(), "Feints");
    QStringList shown;
    for (const QObject* copy : menu.Copies()) {
        shown << qobject_cast<const ControlButtonScript*>(copy)->Label();
    }
    // The lists are compared in order, so the same three labels in another sequence would fail.
    EXPECT_EQ(shown, QStringList({"Sharp double touch", "Side shift", "Quick step-over"}));

    // Back closes the view first, then the menu; a later opening has its title again.
    qobject_cast<ControlButtonScript*>(menu.Copies().at(0))->Press();
    EXPECT_TRUE(view.IsShown() && menu.IsShown());
    EXPECT_TRUE(guide.CloseFocusScreen());
    loop.Skip(1s);
    EXPECT_FALSE(view.IsShown());
    EXPECT_TRUE(guide.CloseAdditionalScreen());
    // With nothing left to close, a further call returns false, which tells the caller that Back
    // was not used up here.
    EXPECT_FALSE(menu.IsShown() || guide.CloseAdditionalScreen());
    EXPECT_TRUE(menu.Copies().isEmpty());
    // Closing emptied the copies, so this press has to build all three again.
    group->Press();
    EXPECT_TRUE(menu.IsTitleShown());
    EXPECT_EQ(menu.Title(), "Feints");
    EXPECT_EQ(menu.Copies().size(), 3);
}

TEST(KeyLookTest, ADiagramDrawsEachControlByWhatItIsAndDoes)
{
    using enum Control;
    using enum KeyLook::Family;
    struct Case {
        Control control;
        bool round;
        KeyLook::Family family;
    };
    // Shape and family are independent: TouchSprint is round like the buttons yet belongs to the
    // modifiers, as do the shoulder and the trigger, which are not round.
    for (const Case& c : {Case {LeftStick, true, Move}, {TouchStick, true, Move}, {PassButton, true, Pass},
             {TouchPass, true, Pass}, {LobButton, true, Pass}, {ShootButton, true, Shoot}, {TouchShoot, true, Shoot},
             {TouchSprint, true, Modifier}, {RightShoulder, false, Modifier}, {LeftTrigger, false, Modifier},
             {TouchSwipe, false, Modifier}}) {
        const KeyLook look = LookOf(c.control);
        EXPECT_EQ(look.round, c.round) << ControlTerm(c.control);
        EXPECT_EQ(look.family, c.family) << ControlTerm(c.control);
    }
    // Index 1 is the shoot button, the second key of the diagram. The family reaches QML as a
    // plain number, hence the cast below.
    const QVariantMap key = Diagram {{{RightTrigger}, {ShootButton, noDirection, true}}}.Keys().at(1).toMap();
    EXPECT_EQ(key.value("round"), true);
    EXPECT_EQ(key.value("tint"), static_cast<int>(Shoot));
}

// Tries the first shooting entry that has a parent and stops there. If none has one, the loop runs
// out and the failure at the end keeps the test from passing without a check.
TEST_F(GuideTest, ASubEntryOpensItsParent)
{
    for (ControlButtonScript* entry : catalogue.shooting.AllEntries()) {
        if (entry->parentButton) {
            entry->Press();
            EXPECT_EQ(view.Title(), entry->parentButton->Label());
            return;
        }
    }
    ADD_FAILURE() << "no sub-entry";
}

TEST_F(GuideTest, TheMarkerAndTheViewDependOnWhatAnEntryHas)
{
    struct Case {
        const char* what;
        ControlContent content;
        bool address;
        bool marker;
        bool opens;
    };
    // The last three columns say whether the entry gets a streaming address, shows the marker and
    // opens the view. A classic clip or an address opens the view without earning a marker. A
    // bundle name alone opens nothing, as no bundle is stored in this test.
    const Case cases[] = {
        {"description", {.information = "Text"}, false, true, true},
        {"picture", {.image = "qrc:/guide/assets/pass.svg"}, false, true, true},
        {"alternative clip", {.animClip = &alternative}, false, true, true},
        {"classic clip only", {.animClipClassic = &classic}, false, false, true},
        {"mobile classic clip only", {.animClipMobileClassic = &classic}, false, false, true},
        {"address only", {}, true, false, true},
        {"bundle name only", {.videoName = "shot"}, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ControlButtonScript& entry = Entry(each.content, each.address ? QUrl(server.Address("/clip.webm")) : QUrl());
        EXPECT_EQ(entry.ShowInfoIcon(), each.marker);
        entry.Press();
        EXPECT_EQ(view.IsShown(), each.opens);
        EXPECT_EQ(view.PausesDetailScreens(), each.opens);
        guide.CloseFocusScreen();
        // Without this wait the view of one row would still be shown in the next, and the last
        // row, which expects none, would fail.
        loop.Skip(1s);
    }
}

TEST_F(GuideTest, TheControlTypeChoosesTheConsoleClipAndThePictureStaysWithoutAVideo)
{
    // Each clip field that matters gets a different clip from its neighbour, so the address of the
    // clip played shows which field was chosen.
    ControlButtonScript& entry = Entry({.image = "qrc:/guide/assets/pass.svg",
        .animClipClassic = &classic,
        .animClip = &alternative,
        .animClipMobileClassic = &alternative,
        .animClipMobileAdvanced = &touch});
    // The null entry calls no setter and so tests the default of fresh settings, which is classic.
    // The last row switches back, to show that the choice is read at each opening and not just
    // once.
    const std::pair<void (GameSettings::*)(), const PressAnimation*> choices[] = {{nullptr, &classic},
        {&GameSettings::ConsoleAlternativeMode, &alternative}, {&GameSettings::ConsoleClassicMode, &classic}};
    for (const auto& [choose, played] : choices) {
        if (choose) {
            (game.*choose)();
        }
        entry.Press();
        EXPECT_EQ(view.ConsoleAnimation()->Clip(), played);
        EXPECT_TRUE(view.ConsoleAnimation()->IsPlaying());
        // The mobile clip is the advanced one in all three rounds: switching the console's control
        // type leaves it alone.
        EXPECT_EQ(view.MobileAnimation()->Clip(), &touch);
        EXPECT_EQ(view.Picture().toString(), "qrc:/guide/assets/pass.svg");
        EXPECT_EQ(view.Video(), QUrl());
        guide.CloseFocusScreen();
        loop.Skip(1s);
    }

    // With the bundle stored, an entry that names no clip in it still streams its address.
    Store({{"shot", "clip"}});
    // This entry has no bundle name, so the stored bundle must not get in the way of its address.
    const QUrl address = server.Address("/first-touch.webm");
    Entry({}, address).Press();
    EXPECT_EQ(view.Video(), address);
}

TEST_F(GuideTest, AClosingViewKeepsItsAnimationAMomentAndAReopenedOneStays)
{
    // The two entries differ in text and in number of diagrams, one against two, so that the
    // checks can tell whose content is on the view.
    ControlButtonScript& animated = Entry({.information = "A", .animClipClassic = &classic, .diagrams = {{}}});
    ControlButtonScript& plain = Entry({.information = "B", .diagrams = {{}, {}}});
    animated.Press();
    // Long enough for the fade-in, which takes about a second, to reach its full level.
    loop.Skip(2s);
    EXPECT_EQ(view.Backdrop()->Level(), 1);
    view.CloseFocusScreen();
    // Playing stops at once, but the clip stays loaded until the teardown.
    EXPECT_FALSE(view.ConsoleAnimation()->IsPlaying());
    loop.Skip(400ms);
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.Diagrams().size(), 1);
    // 400 ms after closing the view is still there and after 600 ms it is gone, so the teardown
    // must fall between the two.
    loop.Skip(200ms);
    EXPECT_FALSE(view.IsShown() || view.ConsoleAnimation()->IsLoaded());
    EXPECT_TRUE(view.Diagrams().isEmpty());

    // Back pressed again while the view waits does not put its teardown off.
    animated.Press();
    view.CloseFocusScreen();
    loop.Skip(300ms);
    // If this second close restarted the wait, only 300 ms of it would have passed at the check,
    // and the view would still be shown.
    view.CloseFocusScreen();
    loop.Skip(300ms);
    EXPECT_FALSE(view.IsShown());

    // An opening while the teardown waits ends it first; the older fade-out gives way to the new fade-in.
    animated.Press();
    view.CloseFocusScreen();
    loop.Skip(300ms);
    // This opening comes 300 ms into the wait. A teardown left pending would run during the next
    // two seconds and clear the new content; an old fade-out left running would pull the backdrop
    // down.
    plain.Press();
    loop.Skip(2s);
    EXPECT_TRUE(view.IsShown() && view.Backdrop()->IsShown());
    EXPECT_EQ(view.Backdrop()->Level(), 1);
    EXPECT_EQ(view.Diagrams().size(), 2);
    EXPECT_EQ(view.Description(), "B");
}

TEST_F(GuideTest, AFadeTakesFiftyOneStepsOverASecond)
{
    BackdropFade fade(loop);
    int steps = 0;
    QObject::connect(&fade, &BackdropFade::changed, [&] { ++steps; });
    fade.FadeBackgroundColor();
    loop.Skip(990ms);
    // The end of the fade has to fall after 990 ms and no later than 1020 ms.
    EXPECT_LT(fade.Level(), 1);
    loop.Skip(30ms);
    EXPECT_EQ(fade.Level(), 1);
    // One change for the start, one per step, one for the end.
    EXPECT_EQ(steps, 1 + 51 + 1);
    fade.UnFadeBackgroundColor();
    // Taps pass through as soon as the fade-out starts, although the backdrop is still drawn until
    // it ends.
    EXPECT_FALSE(fade.CatchesTaps());
    EXPECT_TRUE(fade.IsShown());
    loop.Skip(2s);
    EXPECT_FALSE(fade.IsShown());
    EXPECT_EQ(fade.Level(), 0);
}

TEST_F(GuideTest, TheMarkedTabAlwaysMatchesThePanelShown)
{
    PossessionButtonScript& in = *guide.InPossessionButton();
    PossessionButtonScript& out = *guide.OutPossessionButton();
    guide.CategoryButtonClicked(matchButton);
    EXPECT_TRUE(guide.IsPossessionPanelShown());
    EXPECT_EQ(guide.ControlsCategoryTitle(), "Match controls");
    EXPECT_TRUE(in.IsMarked() && !out.IsMarked());
    // Kept for comparison: the other tab must show a different list, and the return to possession
    // this same one.
    const QList<QObject*> inPossession = catalogue.match.Entries();

    out.PossessionButtonClicked();
    EXPECT_FALSE(guide.InPossession());
    EXPECT_TRUE(out.IsMarked() && !in.IsMarked());
    EXPECT_NE(catalogue.match.Entries(), inPossession);
    // Counting starts only now, when the tab is already marked, so it covers just the repeated
    // press.
    int switches = 0;
    QObject::connect(&catalogue.match, &GuideCategory::panelChanged, [&] { ++switches; });
    out.PossessionButtonClicked();
    EXPECT_GT(switches, 0) << "the marked tab switches again";
    EXPECT_TRUE(out.IsMarked());

    // A category without the second panel hides the tabs and returns to possession; so does the way home.
    guide.CategoryButtonClicked(dribblingButton);
    EXPECT_FALSE(guide.IsPossessionPanelShown());
    EXPECT_TRUE(guide.InPossession());
    guide.CategoryButtonClicked(matchButton);
    out.PossessionButtonClicked();
    guide.backTotitleScreen();
    EXPECT_FALSE(in.IsMarked() || out.IsMarked());
    EXPECT_EQ(guide.ControlsCategoryTitle(), "");
    // The other tab was the last one pressed, so this shows that going home has reset the choice
    // and the category does not reopen where it was left.
    guide.CategoryButtonClicked(matchButton);
    EXPECT_EQ(catalogue.match.Entries(), inPossession);
    EXPECT_TRUE(in.IsMarked() && !out.IsMarked());
}

TEST_F(GuideTest, ABundleClipPlaysFromTheCacheOnlyForTheLatestOpening)
{
    LogCapture log;
    ControlButtonScript& first = Entry({.information = "A", .videoName = "one"});
    ControlButtonScript& second = Entry({.information = "B", .videoName = "two"});
    // No bundle file: no video and nothing said.
    settings.SetString("DownloadedVideos", "true");
    downloader.CheckForDownloadedVideoAssetBundle();
    first.Press();
    loop.Skip(100ms);
    EXPECT_EQ(view.Video(), QUrl());
    EXPECT_TRUE(log.Entries().isEmpty());

    Store({{"one", "first clip"}, {"two", "second clip"}});
    first.Press();
    // Both clips are asked for before the loop runs again, so a late result for the first must not
    // replace the second.
    second.Press();
    // An assertion, since the next line needs a file to read.
    ASSERT_TRUE(loop.RunUntil([&] { return !view.Video().isEmpty(); }));
    // The content is compared because it identifies the clip whatever name the cached file has.
    EXPECT_EQ(ReadFile(view.Video().toLocalFile()), "second clip");
    view.CloseFocusScreen();
    // No time is skipped here: the video goes at once on closing, unlike the diagrams, which wait
    // for the teardown.
    EXPECT_EQ(view.Video(), QUrl());

    // The bundle holds no clip of this name, and the name is also a path that leads upwards. The
    // text still opens, no video appears and the log says that there is no clip.
    Entry({.information = "C", .videoName = "../../missing"}).Press();
    loop.Skip(1s);
    EXPECT_EQ(view.Video(), QUrl());
    EXPECT_TRUE(std::ranges::any_of(log.Entries(), [](const auto& e) { return e.text.contains("no clip"); }));
}

// Adds a blocking download to the fixture: it presses the button, runs the loop until the transfer
// is over and returns true if it did not fail.
class VideoDownloadTest : public GuideTest {
protected:
    bool Download()
    {
        downloader.DownloadVideosButton();
        EXPECT_TRUE(loop.RunUntil([&] { return !downloader.IsDownloading(); }));
        return !downloader.HasFailed();
    }
};

TEST_F(VideoDownloadTest, OnlyASoundBundleIsStoredAndAFailureKeepsTheEarlierOne)
{
    LogCapture log;
    const QString earlier = dir.filePath("earlier");
    Bundle::Write(earlier, {{"shot", "old"}});
    // Only the file is put in place, without the setting, so a failed download that set it would
    // be noticed below.
    WriteFile(downloader.FilePath(), ReadFile(earlier));
    QByteArray truncated = ReadFile(earlier);
    truncated.truncate(truncated.size() / 2);
    // The failures come at different stages: an error status, a good status with a wrong body, a
    // bundle cut to half its bytes, and a connection that breaks during the transfer.
    const std::pair<const char*, LoopbackServer::Answer> failures[] = {
        {"error page", {.body = "<html>Not here</html>", .status = 404}},
        {"not a bundle", {.body = "<html>Welcome</html>"}},
        {"truncated", {.body = truncated}},
        {"cut", {.body = QByteArray(200'000, 'x'), .transfer = LoopbackServer::Answer::Transfer::Cut}},
    };
    for (const auto& [what, answer] : failures) {
        SCOPED_TRACE(what);
        server.Script("/bundle", answer);
        EXPECT_FALSE(Download());
        EXPECT_FALSE(downloader.VideosDownloaded());
        EXPECT_FALSE(settings.HasKey("DownloadedVideos"));
        // Comparing the bytes shows that a failed download wrote nothing over the earlier bundle.
        EXPECT_EQ(ReadFile(downloader.FilePath()), ReadFile(earlier));
        // Dismisses the failure, so that the next round does not start with it still set.
        downloader.OkButton();
        EXPECT_FALSE(downloader.HasFailed());
    }

    Bundle::Write(dir.filePath("new"), {{"shot", "new"}});
    server.Script("/bundle", {.body = ReadFile(dir.filePath("new"))});
    // Counted from here: the network layer may ask again by itself for a transfer that was cut.
    const qsizetype asked = server.Requests().count("/bundle");
    downloader.RetryButton();
    ASSERT_TRUE(downloader.IsDownloading());
    // Pressed while the retry is under way; the request count below must rise by one, not two.
    downloader.DownloadVideosButton();
    ASSERT_TRUE(loop.RunUntil([&] { return !downloader.IsDownloading(); }));
    EXPECT_EQ(server.Requests().count("/bundle"), asked + 1) << "a press while downloading does nothing";
    EXPECT_TRUE(downloader.VideosDownloaded());
    EXPECT_EQ(settings.GetString("DownloadedVideos"), "true");
    EXPECT_EQ(Bundle(downloader.FilePath()).Read("shot"), "new");
    EXPECT_TRUE(folder.FileNames().contains(VideoDownloader::fileName));
}

} // namespace
} // namespace tarnix

namespace tarnix {
namespace {

/// The drawn controls follow what the clock holds: a control is lit exactly while its press lasts, and what they follow
/// is replaced only as a press starts or ends, so that a playing clip is not drawn anew on every frame.
TEST(PressClockTest, AControlIsLitWhileItsPressLastsAndTheHeldPressesChangeOnlyAtItsEnds)
{
    // The shoot press runs from 100 to 300 and the stick press from 200 to 500, so both are held
    // between 200 and 300.
    const PressAnimation clip {1000, {{Control::ShootButton, 100, 200}, {Control::RightStick, 200, 300, 90}}};
    AnimationPlayer player;
    player.Play(clip);
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    component.setData("import Tarnix.Guide\nPressClock { shown: false }", QUrl());
    // The player is passed as an initial property so that the clock has it before its creation
    // completes.
    std::unique_ptr<QObject> clock(component.createWithInitialProperties({{"player", QVariant::fromValue(&player)}}));
    ASSERT_TRUE(clock) << component.errorString().toStdString();

    // A control counts as lit when the clock returns an object for it; a null or undefined result
    // means that no press is under way.
    const auto lit = [&](Control control) {
        QVariant press;
        QMetaObject::invokeMethod(
            clock.get(), "pressOf", Q_RETURN_ARG(QVariant, press), Q_ARG(int, static_cast<int>(control)));
        return engine.toScriptValue(press).isObject();
    };
    // The signal is declared in QML and has no C++ member to point to, so it is named by its text.
    QSignalSpy replaced(clock.get(), SIGNAL(heldChanged()));
    struct Moment {
        int time;
        bool shoot;
        bool stick;
        int replacedSoFar;
    };
    // One clock step a frame would replace it at every row; it changes at 100, 200, 300 and 500 only.
    const Moment moments[] {
        {0, false, false, 0},
        {99, false, false, 0},
        {100, true, false, 1},
        {150, true, false, 1},
        {200, true, true, 2},
        {299, true, true, 2},
        {300, false, true, 3},
        {499, false, true, 3},
        {500, false, false, 4},
        {999, false, false, 4},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.time);
        clock->setProperty("time", moment.time);
        EXPECT_EQ(lit(Control::ShootButton), moment.shoot);
        EXPECT_EQ(lit(Control::RightStick), moment.stick);
        EXPECT_EQ(replaced.count(), moment.replacedSoFar);
        // The player says which presses are under way, both at once where they overlap.
        QVariantList held;
        // The player reports presses by their index in the clip, shoot being 0 and the stick 1. At
        // 200 the list is therefore 0, 1.
        if (moment.shoot) {
            held.append(0);
        }
        if (moment.stick) {
            held.append(1);
        }
        EXPECT_EQ(player.HeldAt(moment.time), held);
    }
    player.Destroy();
    // Time 150 lies inside the shoot press, so only the loss of the clip can make the list empty.
    EXPECT_TRUE(player.HeldAt(150).isEmpty()) << "no clip, no presses";
}

} // namespace
} // namespace tarnix
