/*
 * Drives the guide in the running application by taps, drags and keys, and checks what appears
 * against the catalogue, the translated terms and the requests that reached the test server.
 * Tapping an entry opens focusView over the current screen; Close() leaves it and waits for the
 * backdrop, so that the next step starts from a settled screen. A test that needs a particular
 * answer from the server sets it before Launch(), so that it is in place for whatever the
 * application asks. Clips are judged by the address the view plays and by the frames that arrive
 * at its sink.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include <QTest>
#include <QVideoSink>

#include <thread>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

// The helpers look up the scene and its items anew on each call, so they go on working in a test
// that calls Launch() twice.
class GuideTour : public Tour {
protected:
    /// The terms of the selected category's entries, which name them in every language.
    QStringList Entries()
    {
        QStringList terms;
        for (QObject* entry : scene->guide.Controller().SelectedCategory()->Entries()) {
            // The cast gives null for any other type and the result is used at once, so a category
            // may hold nothing but ControlButtonScript entries here.
            terms.append(qobject_cast<ControlButtonScript*>(entry)->objectName());
        }
        return terms;
    }
    bool Marked(const QString& tab) { return Find(tab).property("selected").toBool(); }
    FocusedScreen& View() { return scene->guide.FocusedScreen(); }
    const ControlContent& Content(const QString& term)
    {
        for (const auto& entry : scene->guide.Catalogue().Entries()) {
            if (entry->objectName() == term) {
                return entry->Content();
            }
        }
        // There is no entry to refer to on a miss, so a mistyped term ends the test with an
        // exception, which GoogleTest reports as a failure.
        throw std::logic_error("no such entry");
    }
    void Close()
    {
        // Two waits are needed, because the backdrop has a state of its own and may still be
        // fading when the view's item has gone.
        Back();
        WaitUntilGone("focusView");
        WaitFor("the backdrop to fade", [this] { return !View().Backdrop()->IsShown(); });
    }
    /// Waits until the view's video has shown a few frames.
    void WaitForFrames(int count = 3)
    {
        auto* sink = Find("focusVideo").property("videoSink").value<QVideoSink*>();
        // The value is null if the property is missing or holds another type. ASSERT leaves this
        // helper alone, not the test that called it.
        ASSERT_NE(sink, nullptr);
        int frames = 0;
        // Counting starts with this connection, so frames that arrived before the call do not
        // count towards the number asked for.
        const QMetaObject::Connection counting
            = QObject::connect(sink, &QVideoSink::videoFrameChanged, [&] { ++frames; });
        WaitFor("frames of the video", [&] { return frames >= count; });
        // The lambda writes to the local counter, so the connection has to end before this
        // function returns.
        QObject::disconnect(counting);
    }
    /// The first technique that a list shows, after its caption.
    QString FirstTechnique(const QString& list)
    {
        const QStringList texts = Texts(list);
        // ASSERT cannot be used in a function that returns a value. With a list too short the
        // failure is recorded and value(1) gives an empty string instead of reading past the end.
        EXPECT_GE(texts.size(), 2);
        return texts.value(1);
    }
};

TEST_F(GuideTour, EveryCategoryOpensFromTheSideMenuAndTheTabsFollowThePanel)
{
    Launch();
    OpenFromMenu("generalControls");
    EXPECT_EQ(Text("generalControlsScreen > title"), Tr("Term", "Moving"));
    Save("guide-general");
    // Positions are fractions of the item: the drag runs from 0.9 of the width to 0.1, leftwards,
    // which brings the next page. The key is pressed after Settle(), so that it acts on a pager at
    // rest.
    Drag("pager", {0.9, 0.5}, {0.1, 0.5});
    WaitFor("the next page", [this] { return Text("generalControlsScreen > title") == Tr("Term", "Passing"); });
    Settle();
    Press(Qt::Key_Right);
    WaitFor("the page after", [this] { return Text("generalControlsScreen > title") == Tr("Term", "Shooting"); });

    OpenFromMenu("matchControls");
    EXPECT_EQ(Text("matchControlsScreen > title"), Tr("Term", "Match controls"));
    EXPECT_TRUE(Marked("inPossession") && !Marked("outOfPossession"));
    EXPECT_EQ(Entries().first(), "Ground pass");
    Save("guide-match");
    Tap("outOfPossession");
    EXPECT_TRUE(Marked("outOfPossession") && !Marked("inPossession"));
    EXPECT_EQ(Entries().first(), "Press");
    Find("matchControlsScreen > Press");
    Save("guide-match-out");
    Back();
    Find("generalControlsScreen");
    Back();
    Find("home");
    // The category was left on outOfPossession; opened again, it starts with inPossession and that
    // tab's entries.
    OpenFromMenu("matchControls");
    EXPECT_TRUE(Marked("inPossession") && !Marked("outOfPossession"));
    EXPECT_EQ(Entries().first(), "Ground pass");

    OpenFromMenu("shootingSkills");
    EXPECT_FALSE(IsShown("inPossession"));
    // The entry's term and the title of its view may differ, as they do here, so the title cannot
    // be derived from the name tapped.
    Tap("shootingSkillsScreen > Chip over the keeper");
    EXPECT_EQ(Text("focusView > title"), Tr("Term", "Controlled chip"));
    Close();
    Save("guide-shooting");

    OpenFromMenu("dribblingSkills");
    Tap("dribblingSkillsScreen > Feints");
    EXPECT_EQ(Text("skillGroupTitle > title"), Tr("Term", "Feints"));
    EXPECT_EQ(scene->guide.AdditionalMenu().Copies().size(), 3);
    Find("skillGroup > Sharp double touch");
    // Both positions are mapped to the scene, since y() alone is relative to each item's own
    // parent.
    EXPECT_LT(Find("skillGroup > Sharp double touch").mapToScene({}).y(),
        Find("skillGroup > Quick step-over").mapToScene({}).y());
    Save("guide-skill-group");
    Tap("skillGroup > Side shift");
    EXPECT_EQ(Text("focusView > title"), Tr("Term", "Side shift"));
    Save("guide-skill");
    Close();
    // Closing the view leaves the group open beneath it. It takes one Back to close the group and
    // another to return to the category opened before.
    Find("skillGroup");
    Back();
    WaitUntilGone("skillGroup");
    Find("dribblingSkillsScreen");
    Back();
    Find("shootingSkillsScreen");
}

TEST_F(GuideTour, TheAnimationFollowsTheControlsChosenAndStaysAMomentAfterClosing)
{
    Launch();
    OpenFromMenu("matchControls");
    Tap("Ground pass");
    // Before any control type is chosen the classic clip plays, with the pad above the touch
    // animation. The console alternative switches to animClip, and the mobile one puts the touch
    // animation on top.
    EXPECT_EQ(View().ConsoleAnimation()->Clip(), Content("Ground pass").animClipClassic);
    EXPECT_TRUE(View().ConsoleAnimation()->IsPlaying());
    EXPECT_LT(
        Find("focusView > padAnimation").mapToScene({}).y(), Find("focusView > touchAnimation").mapToScene({}).y());
    Find("focusDescription");
    Save("guide-view");
    // With no time skipped per moment, the view stays in the state between Back and its removal:
    // still shown, its animation already stopped. Skip(600ms) then carries it past that state, and
    // the usual pace is set again for the fade.
    skipPerMoment = {};
    Back();
    EXPECT_TRUE(IsShown("focusView"));
    EXPECT_FALSE(View().ConsoleAnimation()->IsPlaying());
    services->loop.Skip(600ms);
    WaitUntilGone("focusView");
    skipPerMoment = 50ms;
    WaitFor("the backdrop to fade", [this] { return !View().Backdrop()->IsShown(); });

    OpenFromMenu("controlType");
    Tap("consoleAlternative");
    OpenFromMenu("matchControls");
    Tap("Ground pass");
    EXPECT_EQ(View().ConsoleAnimation()->Clip(), Content("Ground pass").animClip);
    Close();

    OpenFromMenu("controlType");
    Tap("mobileAlternative");
    OpenFromMenu("matchControls");
    Tap("Ground pass");
    EXPECT_LT(
        Find("focusView > touchAnimation").mapToScene({}).y(), Find("focusView > padAnimation").mapToScene({}).y());
    Save("guide-view-mobile");
}

TEST_F(GuideTour, ATechniqueOpensItsEntryOverThePlayerAndBackLeavesThePlayerAsItWas)
{
    Launch();
    scene->shell.Controller().OpenPlayer({landmarks::playmaker});
    Find("playerScreen");
    const QString title = Text("playerScreen > title");
    Reveal("techniques");
    // The technique is read from the screen instead of being named here, so the test does not
    // depend on which ones this card has. The text is already in the shown language and can be
    // compared with the title directly.
    const QString technique = FirstTechnique("techniques");
    Tap("techniques > " + technique);
    EXPECT_EQ(Text("focusView > title"), technique);
    EXPECT_TRUE(scene->playerScreens.PlayerScreen().HistoryButton().Target().IsPaused());
    Save("guide-over-player");
    Close();
    EXPECT_FALSE(scene->playerScreens.PlayerScreen().HistoryButton().Target().IsPaused());
    EXPECT_EQ(Text("playerScreen > title"), title);
    Find("techniques > " + technique);

    Tap("playerScreen > compare");
    Find("comparisonScreen");
    Reveal("comparisonScreen > techniques");
    const QString compared = FirstTechnique("comparisonScreen > techniques");
    Tap("comparisonScreen > techniques > " + compared);
    EXPECT_EQ(Text("focusView > title"), compared);
    Close();
    Find("comparisonScreen > techniques > " + compared);
}

TEST_F(GuideTour, VideosStreamComeWithTheApplicationOrFromTheBundleDownloadedOnce)
{
    Launch();
    OpenFromMenu("matchControls");
    // Each clip is two seconds, 48 frames, and plays on past its end, wherever it comes from.
    Tap("First touch");
    EXPECT_EQ(View().Video(), server.Address("/quorvel22/guide/videos/first-touch.webm"));
    // At 48 frames a clip, two passes give 96, so reaching 100 means that it started over twice.
    WaitForFrames(100);
    Save("guide-video");
    Close();
    Tap("Through ball");
    EXPECT_EQ(View().Video().scheme(), "qrc");
    WaitForFrames(100);
    Close();

    Tap("downloadVideos");
    WaitFor("the videos", [this] { return scene->guide.VideoDownloader().VideosDownloaded(); });
    EXPECT_FALSE(IsShown("downloadVideos"));
    Find("videosDownloaded");
    Save("guide-downloaded");
    EXPECT_EQ(server.Requests().count("/download/videoassetbundle/videoassetbundle"), 1);

    server.Reset();
    Launch();
    // Reset again after the start, so that the last check concerns the requests made from here on.
    server.Reset();
    OpenFromMenu("matchControls");
    EXPECT_FALSE(IsShown("downloadVideos"));
    EXPECT_FALSE(IsShown("videosDownloaded")) << "said once, in the run that downloaded them";
    for (const char* entry : {"Lofted pass", "Shot"}) {
        Tap(entry);
        WaitForFrames(100);
        EXPECT_TRUE(View().Video().isLocalFile());
        Close();
    }
    // The filter matches part of a path, so it covers both the streamed clips and the bundle.
    EXPECT_TRUE(server.Requests().filter("video").isEmpty()) << server.Requests().join(' ').toStdString();
}

TEST_F(GuideTour, ADownloadShowsHowFarItGotAndThenThatItIsDone)
{
    // A slow host: the bundle comes after a while.
    serve = [](const QString& path, LoopbackServer::Answer answer) {
        if (path.endsWith("/videoassetbundle")) {
            std::this_thread::sleep_for(6s);
        }
        return answer;
    };
    Launch();
    OpenFromMenu("matchControls");
    Tap("downloadVideos");
    EXPECT_EQ(Text("downloadProgress"), Tr("DownloadButton", "Downloading…"));
    EXPECT_FALSE(IsShown("downloadVideos"));
    Save("guide-downloading");
    WaitFor("the videos", [this] { return scene->guide.VideoDownloader().VideosDownloaded(); });
    Find("videosDownloaded");
    EXPECT_FALSE(IsShown("downloadProgress"));
}

TEST_F(GuideTour, AFailedDownloadOffersOkAndRetryAndStreamingGoesOn)
{
    server.Script("/download/videoassetbundle/videoassetbundle", {.body = "<html>Gone</html>", .status = 404});
    ExpectError(": Error:");
    Launch();
    OpenFromMenu("matchControls");
    Tap("downloadVideos");
    Find("downloadFailed > retry");
    Save("guide-download-failed");
    Tap("downloadFailed > retry");
    // The scripted answer holds for the retry too, so the same choice comes up again. That makes
    // two requests in all: the first attempt and one retry, while ok sends none.
    Find("downloadFailed > ok");
    Tap("downloadFailed > ok");
    WaitUntilGone("downloadFailed");
    EXPECT_FALSE(scene->guide.VideoDownloader().VideosDownloaded());
    EXPECT_EQ(server.Requests().count("/download/videoassetbundle/videoassetbundle"), 2);
    Tap("Shot");
    EXPECT_EQ(View().Video(), server.Address("/quorvel22/guide/videos/shot.webm"));
    WaitForFrames();
}

TEST_F(GuideTour, AClipThatFailsLeavesTheRestOfTheView)
{
    server.Script("/quorvel22/guide/videos/first-touch.webm", {.body = "<html>Gone</html>", .status = 404});
    // This body arrives but is no video, whereas the clip above is refused with a 404. In both
    // cases the view drops the address and keeps its diagram.
    server.Script("/quorvel22/guide/videos/shot.webm", {.body = QByteArray(5000, 'x')});
    Launch();
    OpenFromMenu("matchControls");
    for (const char* entry : {"First touch", "Shot"}) {
        Tap(entry);
        WaitFor("the failure", [this] { return View().Video().isEmpty(); });
        Find("focusDiagram");
        Close();
    }
    EXPECT_TRUE(log.Contains("Video Failed to Load!"));
}

TEST_F(GuideTour, AViewClosedWhileItsClipIsPreparedHoldsNothingUpAndTheNextClipPlays)
{
    Launch();
    OpenFromMenu("matchControls");
    // A close in the clip's first moments once stopped the player while its thread waited for this one, which Qt
    // reports as a blocked main thread.
    constexpr int rounds = 80;
    for (int round = 0; round < rounds && UnexpectedMessages().isEmpty(); ++round) {
        Tap(round % 2 == 0 ? "First touch" : "Shot");
        // The wait runs through 0, 10 and so on to 120 ms. As 13 is odd and the clips alternate,
        // each wait meets both: round 0 closes First touch at once, round 13 closes Shot at once.
        QTest::qWait(round % 13 * 10);
        // Back() instead of Close(), so the next tap does not wait for the backdrop to fade.
        Back();
        WaitUntilGone("focusView");
    }
    Tap("Shot");
    EXPECT_EQ(View().Video(), server.Address("/quorvel22/guide/videos/shot.webm"));
    WaitForFrames();
    EXPECT_EQ(Find("focusVideo").opacity(), 1);
}

} // namespace
} // namespace tarnix
