/*
 * Takes the application through failed, stalled and recovered content updates against the scripted
 * loopback server. Each test scripts its answers before the start that should meet them, then acts
 * on the update panel and waits for home. After Reset a retry gets the sample content, whose 3000
 * player rows show that the database arrived.
 */
#include "tour/Tour.h"

#include <QSignalSpy>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using UpdateTour = Tour;

TEST_F(UpdateTour, WithoutAServerThePanelOffersRetryAndBackDoesNotLeaveIt)
{
    server.Script("/quorvel22/database/TESTdatabase.xml", {.status = 503});
    server.Script("/database/TESTdatabase.xml", {.status = 503});
    Open();
    Find("updatePanel > retry");
    // If Escape closed the panel, the later tap on its retry button would find nothing.
    Back();
    Save("update-failed");
    EXPECT_FALSE(IsShown("updatePanel > cancel"));
    server.Reset();
    Tap("updatePanel > retry");
    WaitUntilReady();
    EXPECT_EQ(scene->data.Databases().player.QueryValue<int>("SELECT count(*) FROM `player export`"), 3000);

    services->loop.Skip(9000s);
    WaitFor("the link's picture", [this] { return Find("announcementLink").isEnabled(); });
    {
        // The banner is drawn whole, its words to its edges.
        const QQuickItem& picture = Find("announcementPicture");
        EXPECT_FALSE(picture.property("crop").toBool());
        // At least twice as wide as high, with one pixel for rounding: a width of 360 allows a
        // height of 180.5.
        EXPECT_LE(picture.height() * 2, picture.width() + 1);
    }
    Save("announcement");
    Back();
    WaitUntilGone("announcement");
    // A spy counts only signals sent after it is made, so it must come before the tap.
    const QSignalSpy reloads(&scene->update, &UpdateWiring::reloadRequested);
    OpenMenu();
    Tap("sideMenu > liveUpdate");
    EXPECT_EQ(reloads.size(), 1);
}

TEST_F(UpdateTour, AFirstStartWithoutAServerSaysThereIsNoContentAndRetriesFromHome)
{
    server.Script("/quorvel22/database/TESTdatabase.xml", {.status = 503});
    server.Script("/database/TESTdatabase.xml", {.status = 503});
    Open();
    Tap("updatePanel > ok");
    WaitUntilGone("updatePanel");
    Find("noContent");
    Save("no-content");

    server.Script("/quorvel22/database/TESTdatabase.xml", {.status = 503});
    Tap("noContent > retryUpdate");
    Find("updatePanel > retry");
    server.Reset();
    Tap("updatePanel > retry");
    WaitUntilReady();
    WaitUntilGone("noContent");
    EXPECT_EQ(scene->data.Databases().player.QueryValue<int>("SELECT count(*) FROM `player export`"), 3000);
}

TEST_F(UpdateTour, ASilentServerCanBeCancelledAndAnEarlyLinkWaitsForTheDatabase)
{
    // This first run fills the data folder, so the restart below still has a database once its
    // update is cancelled.
    Launch();
    server.Script("/quorvel22/database/TESTdatabase.xml",
        {.body = "<r></r>", .transfer = LoopbackServer::Answer::Transfer::Stalled});
    options.link = QUrl("tarnix://open?showplayers=107189");
    Open();
    services->links.Deliver(QUrl("tarnix://open?player=nobody"));
    Find("updatePanel > cancel");
    Save("update");
    EXPECT_FALSE(log.Contains("T. Halvorsen"));
    Tap("updatePanel > cancel");
    WaitUntilReady();
    EXPECT_TRUE(log.Contains("T. Halvorsen"));
}

} // namespace
} // namespace tarnix
