/*
 * Runs kit loading, the focused kit screen, shirt rotation, layout and texture drawing against a
 * scripted loopback server and an in-memory database. Opening the screen with a team id makes the
 * loader fetch that team's folder page and then a kit picture; the tests spin the frame loop until
 * the loader is idle and then read a pixel, the toast or the pose. Loader, screen and rotation
 * live through a whole test, so each step starts from the state the step before it left. Scripting
 * a path again in mid-test changes how the next request for it goes.
 */
#include "data/Schema.h"
#include "data/WorldQueries.h"
#include "media/kits/FocusedKitScreen.h"
#include "media/kits/KitLoader.h"
#include "media/kits/KitViewScreenLayoutController.h"
#include "media/kits/RotateKit.h"
#include "media/kits/internal/KitTexture.h"
#include "media/kits/internal/ShirtGeometry.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/WebClient.h"
#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/PlayerCardFixture.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using Transfer = LoopbackServer::Answer::Transfer;

// One flat colour means that any single pixel identifies the kit, and PNG is lossless, so colours
// can be compared exactly. The buffer is not opened here because Qt's image writer opens a closed
// device itself.
QByteArray Png(QColor color)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Imitates a web server's index page with one file link per line. The two leading links are not
// files, so the kit filter has to drop them. The href is percent-encoded while the link text stays
// readable.
QByteArray Folder(const QStringList& files)
{
    QByteArray page = "<h1><a href=\"/\">Index</a></h1>\n<a href=\"../\">Parent Directory</a>\n";
    for (const QString& file : files) {
        page += "<a href=\"" + QUrl::toPercentEncoding(file) + "\">" + file.toUtf8() + "</a>\n";
    }
    return page;
}

class KitTest : public testing::Test, protected PlayerCardFixture {
protected:
    KitTest()
    {
        // The team id picks the case: 5 is a normal club, 7 lists one PNG that does not decode, 8
        // has a page without links and 9 has files but no PNG.
        server.Script("/kits/5/", {.body = Folder({"AWAY.png", "GK.png", "HOME.png", "index.html"})});
        server.Script("/kits/6/", {.body = Folder({"home.png", "kit.PNG", "HOME.png"})});
        server.Script("/kits/7/", {.body = Folder({"ONLY.png"})});
        server.Script("/kits/8/", {.body = "<p>nothing</p>"});
        server.Script("/kits/9/", {.body = Folder({"notes.txt"})});
        for (const auto& [name, colour] : {std::pair {"AWAY", Qt::red}, {"GK", Qt::green}, {"HOME", Qt::blue}}) {
            server.Script(QString("/kits/5/%1.png").arg(name), {.body = Png(colour)});
        }
        server.Script("/kits/7/ONLY.png", {.body = "not a picture"});
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
        // Only team 5 gets a row, so the other ids have a kit folder but no club name.
        databases.player.Execute(
            "INSERT INTO teams (TeamId, Name, NameJapanese) VALUES (5, 'Harbour City', 'ハーバーシティ')");
    }

    // Waits for the folder page and the picture together, as callers read the pixel right
    // afterwards. A failed ASSERT leaves only this helper: the test is marked as failed but goes
    // on.
    void Settle()
    {
        ASSERT_TRUE(loop.RunUntil([this] { return !loader.IsLoading(); }));
    }

    // Reads the loader's picture and not the screen, so it also tells which kit is kept after a
    // failed load or while the model is hidden.
    QColor Shown() const { return loader.Kit().pixelColor(0, 0); }

    LogCapture log;
    // The order of the members matters: loader takes the server's address and a reference to teams
    // while it is built, and screen needs loader and rotation, so each must stand below what it
    // uses.
    LoopbackServer server;
    SimpleTeamQuery teams {databases.player};
    KitLoader loader {loop, web, toast, QUrl(server.Address("/kits/")), teams, localization};
    RotateKit rotation;
    FocusedKitScreen screen {loader, rotation};
};

TEST_F(KitTest, ListsPngKitsWithTheHomeKitSecond)
{
    // HOME.png moves to index 1 and pushes GK.png to index 2, but stays where it is when it
    // already comes first. Both the ending and the home name are matched by case: kit.PNG is
    // dropped, and home.png is not taken for the home kit.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"AWAY.png", "GK.png", "HOME.png", "index.html"}, {"AWAY.png", "HOME.png", "GK.png"}},
        {{"home.png", "kit.PNG", "HOME.png"}, {"home.png", "HOME.png"}},
        {{"HOME.png", "AWAY.png", "THIRD.png"}, {"HOME.png", "AWAY.png", "THIRD.png"}},
        {{"Parent Directory", "a.PNG"}, {}},
    };
    for (const auto& [listed, kits] : cases) {
        EXPECT_EQ(KitLoader::KitNames(listed), kits) << listed.join(' ').toStdString();
    }
}

TEST_F(KitTest, StepsThroughTheKitsAndWraps)
{
    screen.ShowFocusedKitScreen(5);
    Settle();
    EXPECT_TRUE(screen.ModelShown());
    EXPECT_EQ(Shown(), QColor(Qt::red));
    // Stepping back from index 0 wraps to 2, which is GK.png, as the home kit was moved to 1. The
    // step forward then wraps from 2 to 0.
    loader.PreviousKit();
    Settle();
    EXPECT_EQ(loader.CurrentKitNumber(), 2);
    EXPECT_EQ(Shown(), QColor(Qt::green));
    loader.NextKit();
    Settle();
    EXPECT_EQ(Shown(), QColor(Qt::red));

    // Two presses in a row: only the second kit arrives.
    loader.NextKit();
    // The second press counts on from the kit still on its way, not from the one shown: 0 to 1 to
    // 2. The counter is read after both presses, so a late HOME.png would raise it by two and fail
    // the test.
    loader.NextKit();
    const int before = loader.ChangeCount();
    Settle();
    EXPECT_EQ(loader.ChangeCount(), before + 1);
    EXPECT_EQ(Shown(), QColor(Qt::green));
}

TEST_F(KitTest, NamesTheClubAndTheKitOnTheShirt)
{
    screen.ShowFocusedKitScreen(5);
    EXPECT_EQ(loader.ClubName(), "Harbour City") << "at once, before the folder answers";
    EXPECT_EQ(loader.KitName(), "") << "no kit on the shirt yet";
    Settle();
    EXPECT_EQ(loader.ShownKit(), 0);
    EXPECT_EQ(loader.KitName(), "Away");
    // The stalled transfer keeps the home kit on its way, so the name can be checked while the
    // chosen kit and the shown one differ.
    server.Script("/kits/5/HOME.png", {.body = Png(Qt::blue), .transfer = Transfer::Stalled});
    loader.NextKit();
    EXPECT_EQ(loader.KitName(), "Away") << "until the next kit is on the shirt";
    server.Script("/kits/5/HOME.png", {.body = Png(Qt::blue)});
    loader.NextKit();
    Settle();
    EXPECT_EQ(loader.ShownKit(), 2);
    EXPECT_EQ(loader.KitName(), "Goalkeeper");

    // The same row of team 5 now answers with its NameJapanese column.
    localization.EnableJapNames();
    screen.ShowFocusedKitScreen(5);
    EXPECT_EQ(loader.ClubName(), "ハーバーシティ");
    screen.ShowFocusedKitScreen(7);
    EXPECT_EQ(loader.ClubName(), "") << "a club the database does not know";

    // Known names get a title, and home does so in either case. Others only lose their ending and
    // have underscores turned into blanks, so RETRO_1990.png gives "RETRO 1990" and ONLY keeps its
    // capitals.
    for (const auto& [file, title] : {std::pair {"HOME.png", "Home"}, {"home.png", "Home"}, {"THIRD.png", "Third"},
             {"RETRO_1990.png", "RETRO 1990"}, {"ONLY.png", "ONLY"}}) {
        EXPECT_EQ(KitLoader::KitTitle(file), title) << file;
    }
}

TEST_F(KitTest, TellsWhyAClubShowsNoKitAndKeepsTheLastOne)
{
    screen.ShowFocusedKitScreen(5);
    Settle();
    // No page is scripted for this id, so the folder request itself fails. The red kit of team 5
    // must survive that.
    screen.ShowFocusedKitScreen(404);
    Settle();
    EXPECT_FALSE(toast.Text().isEmpty()) << "the request's own error";
    EXPECT_EQ(Shown(), QColor(Qt::red));

    screen.ShowFocusedKitScreen(8);
    Settle();
    EXPECT_EQ(toast.Text(), "No kits for this team :(");

    // Clears the message of team 8, which would otherwise still stand there and spoil the check
    // for silence.
    toast.ShowNotification({});
    screen.ShowFocusedKitScreen(9);
    Settle();
    EXPECT_EQ(toast.Text(), "") << "a folder without PNG is silent";
    EXPECT_FALSE(screen.ModelShown());

    // Here the transfer succeeds and the decoding fails, which has a message of its own. The red
    // kit is still the one loaded for team 5, several openings earlier.
    screen.ShowFocusedKitScreen(7);
    Settle();
    EXPECT_EQ(toast.Text(), "This kit could not be read.");
    EXPECT_EQ(Shown(), QColor(Qt::red));
    loader.NextKit();
    EXPECT_FALSE(loader.IsTextureLoading()) << "one kit: next does nothing";
}

TEST_F(KitTest, ReopenedByBackShowsTheLoadedKitAtOnce)
{
    screen.ShowFocusedKitScreen(5);
    Settle();
    screen.CloseFocusScreen();
    EXPECT_FALSE(screen.ModelShown());
    // With -1 there is no team to load. Nothing settles the loop before the checks, so the model
    // has to appear within the call itself.
    screen.ShowFocusedKitScreen(-1);
    EXPECT_TRUE(screen.ModelShown());
    EXPECT_TRUE(screen.Focused()) << "an opening ends faded in";
}

TEST_F(KitTest, ClosingStopsAKitOnItsWay)
{
    screen.ShowFocusedKitScreen(5);
    Settle();
    // The stalled answer makes sure that closing the screen, and not a finished load, is what ends
    // the loading state.
    server.Script("/kits/5/HOME.png", {.body = Png(Qt::blue), .transfer = Transfer::Stalled});
    loader.NextKit();
    ASSERT_TRUE(loader.IsTextureLoading());
    screen.CloseFocusScreen();
    EXPECT_FALSE(loader.IsTextureLoading());
    // Gives a late answer or a timeout its chance to bring the model back.
    loop.Skip(std::chrono::seconds(30));
    EXPECT_FALSE(screen.ModelShown());
}

TEST_F(KitTest, TurnsFromThePoseShownWithOneFingerOnly)
{
    screen.ShowFocusedKitScreen(5);
    Settle();
    EXPECT_EQ(rotation.Rotation(), QVector3D(0, 180, 0));
    // Dragging by 10 takes 10 degrees off the 180 the shirt opens with. Counting from zero instead
    // would give -10, the jump meant below. The same drag with two fingers changes nothing, and
    // closing restores 180.
    rotation.Drag(10, 1);
    EXPECT_EQ(rotation.Rotation(), QVector3D(0, 170, 0)) << "no jump on the first drag";
    rotation.Drag(10, 2);
    EXPECT_EQ(rotation.Rotation().y(), 170);
    screen.CloseFocusScreen();
    EXPECT_EQ(rotation.Rotation(), QVector3D(0, 180, 0));
}

TEST_F(KitTest, LaysTheShirtOutForTheWindowsShape)
{
    KitViewScreenLayoutController layout;
    layout.LayoutManager("Landscape");
    EXPECT_EQ(layout.Scale(), layout.kitLandscapeScale);
    // A tablet shares the landscape height, while the fallback name gets the portrait values.
    layout.LayoutManager("Tablet");
    EXPECT_EQ(layout.Y(), layout.kitLandscapeYPosition);
    layout.LayoutManager("fallback");
    EXPECT_EQ(layout.Scale(), layout.kitPortraitScale);
    EXPECT_EQ(layout.Y(), layout.kitPortraitYPosition);
}

TEST_F(KitTest, DrawsTheShirtWithItsKitInARealWindow)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    // Without lighting the grabbed colour comes from the texture alone, and without culling the
    // shirt is seen from either side. The window is black, so a missing shirt fails both colour
    // checks.
    component.setData(R"(
        import QtQuick
        import QtQuick3D
        import Tarnix.Media
        Window {
            width: 200; height: 200; visible: true; color: "black"
            property alias kit: texture.image
            View3D {
                anchors.fill: parent
                PerspectiveCamera { z: 300; fieldOfView: 40 }
                DirectionalLight {}
                Model {
                    scale: Qt.vector3d(80, 80, 80)
                    geometry: ShirtGeometry {}
                    materials: PrincipledMaterial {
                        lighting: PrincipledMaterial.NoLighting
                        cullMode: Material.NoCulling
                        baseColorMap: Texture { textureData: KitTexture { id: texture } }
                    }
                }
            }
        })",
        QUrl());
    // Declared after the engine, so the window is destroyed while its engine still exists.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QImage kit(64, 32, QImage::Format_RGBA8888);
    // The colour changes every round, so a texture that is not uploaded again fails in round 1,
    // where red would still be drawn instead of blue.
    for (int round = 0; round < 20; ++round) {
        kit.fill(round % 2 == 0 ? Qt::red : Qt::blue);
        window->setProperty("kit", kit);
        ASSERT_TRUE(loop.RunUntil([&] { return window->isExposed(); }, std::chrono::seconds(10)));
        const QImage drawn = window->grabWindow();
        const QColor middle = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
        // A threshold is used because rendering need not return the exact bytes of the picture.
        EXPECT_EQ(round % 2 == 0 ? middle.red() > 200 : middle.blue() > 200, true) << round;
    }
}

} // namespace
} // namespace tarnix
