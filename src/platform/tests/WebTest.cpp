/*
 * Tests downloads, the picture cache and the picture item against a local server that gives
 * scripted answers. A test first scripts its paths, then runs a request on `loop` until it ends,
 * and checks the outcome along with what is left in the temporary folder. The fixture's
 * `WebClient` serves both the direct requests and the picture loaders, which keep their entries in
 * that same folder.
 */
#include "platform/DataFolder.h"
#include "platform/PictureLoader.h"
#include "platform/WebPicture.h"
#include "support/LoopbackServer.h"
#include "support/Printers.h"
#include "support/RunTask.h"

#include <QBuffer>
#include <QDirIterator>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using Outcome = Response::Outcome;
using Transfer = LoopbackServer::Answer::Transfer;

// Twice as wide as high, so that the tests can tell how a picture was fitted into a square.
QByteArray Png(QColor color)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class WebTest : public testing::Test {
protected:
    // Each call makes a new loader on the same folder, so a picture can come back without a
    // request only from disk.
    QImage LoadAfterRestart(const QString& path)
    {
        PictureLoader loader(loop, web, folder.path());
        return RunTask(loop, loader.Load(server.Address(path), {20, 20}));
    }

    const QByteArray body = QByteArray(100'000, 'x');
    LoopbackServer server;
    QTemporaryDir folder;
    const QString file = folder.filePath("download");
    FrameLoop loop;
    WebClient web;
};

TEST_F(WebTest, TellsItsFailuresApartAndLeavesNoFile)
{
    WriteFile(folder.filePath("secret"), "secret");
    const QString secret = "file://" + folder.filePath("secret");
    server.Script("/error", {.body = "<html>", .status = 503});
    server.Script("/cut", {.body = body, .transfer = Transfer::Cut});
    server.Script("/stalled", {.body = body, .transfer = Transfer::Stalled});
    // A web address that redirects to a local file must not deliver that file. It counts as an
    // `HttpError`, whereas asking for the file directly is a `ConnectionFailure`.
    server.Script("/local", {.redirect = secret});
    const std::pair<QString, Outcome> cases[] = {
        {server.Address("/error"), Outcome::HttpError},
        {server.Address("/absent"), Outcome::HttpError},
        {server.Address("/cut"), Outcome::ConnectionFailure},
        {server.Address("/local"), Outcome::HttpError},
        {LoopbackServer::DeadAddress(), Outcome::ConnectionFailure},
        {secret, Outcome::ConnectionFailure},
        {"", Outcome::ConnectionFailure},
        {server.Address("/stalled"), Outcome::ConnectionFailure},
    };
    for (const auto& [address, outcome] : cases) {
        SCOPED_TRACE(address.toStdString());
        // Short only for the transfer that is meant to stall; elsewhere a slow machine must not
        // turn another outcome into a timeout.
        web.stallTimeout = address.endsWith("stalled") ? 100ms : 20s;
        const Response response = RunTask(loop, web.Get(address, {.file = file}));
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_NE(response.error, "");
        // All cases share one path, so a file left behind by one would show here.
        EXPECT_FALSE(QFile::exists(file));
    }
    // Without a file to write to, the body of a failed answer is still handed over.
    EXPECT_EQ(RunTask(loop, web.Get(server.Address("/error"))).body, "<html>") << "the page about the error";
}

TEST_F(WebTest, DownloadsToMemoryOrToAFileWithProgress)
{
    server.Script("/data", {.body = body});
    server.Script("/moved", {.redirect = server.Address("/data")});
    EXPECT_EQ(RunTask(loop, web.Get(server.Address("/moved"))).body, body);

    double progress = 0;
    EXPECT_TRUE(RunTask(loop, web.Get(server.Address("/data"), {[&](double p) { progress = p; }, file})).Ok());
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(ReadFile(file), body);
    // `file` is a regular file since the download above, so nothing can be created beneath it.
    EXPECT_EQ(RunTask(loop, web.Get(server.Address("/data"), {.file = file + "/x"})).outcome, Outcome::WriteFailure);
}

TEST_F(WebTest, StoppingTheTaskAbortsTheDownload)
{
    server.Script("/slow", {.body = body, .transfer = Transfer::Stalled});
    std::optional<Response> response;
    TaskScope scope(loop);
    scope.Start(StoreResult(web.Get(server.Address("/slow"), {.file = file}), response));
    // Waits until part of the body is on disk, so that the stop has a half-written file to remove.
    ASSERT_TRUE(loop.RunUntil([&] { return QFileInfo(file).size() > 0; }));
    scope.StopAll();
    // Lets events that are still queued run, so that a late result would be noticed by the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(response);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(WebTest, PicturesAreKeptOnDiskAndADamagedEntryIsFetchedAgain)
{
    server.Script("/face", {.body = Png(Qt::red)});
    server.Script("/page", {.body = "<html>"});
    // The 200x100 picture is scaled until its shorter side fills the 20 asked for, which makes it
    // 40x20.
    EXPECT_EQ(LoadAfterRestart("/face").size(), QSize(40, 20));
    EXPECT_EQ(LoadAfterRestart("/face").pixelColor(5, 5), Qt::red);
    // The second load was answered from disk.
    EXPECT_EQ(server.Requests().size(), 1);

    // Cuts every file in the folder to half its size, the kept picture among them. The next load
    // has to notice this and ask the server again.
    for (QDirIterator entries(folder.path(), QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        QFile entry(entries.next());
        entry.resize(entry.size() / 2);
    }
    EXPECT_EQ(LoadAfterRestart("/face").pixelColor(5, 5), Qt::red);
    EXPECT_TRUE(LoadAfterRestart("/page").isNull());
}

TEST_F(WebTest, APictureShowsItsLatestAddressOrTheFallbackAndSaysWhenNeitherCame)
{
    server.Script("/red", {.body = Png(Qt::red)});
    server.Script("/blue", {.body = Png(Qt::blue)});
    PictureLoader loader(loop, web, folder.path());
    QQmlEngine engine;
    loader.Serve(engine);
    QQuickWindow window;
    WebPicture picture(window.contentItem());
    // An item created in C++ has no QML context of its own, and through the context it can find
    // the engine that the loader serves.
    QQmlEngine::setContextForObject(&picture, engine.rootContext());
    picture.setSize({40, 20});
    window.resize(40, 20);
    window.show();

    picture.setProperty("source", QUrl(server.Address("/red")));
    // Runs the pending polish now instead of with the next frame, while /red is still the source.
    // The address then changes before the loop runs, and red must not appear.
    picture.ensurePolished();
    picture.setProperty("source", QUrl(server.Address("/absent")));
    picture.setProperty("fallbackSource", QUrl(server.Address("/blue")));
    ASSERT_TRUE(loop.RunUntil([&] { return picture.Ready(); }));
    EXPECT_EQ(window.grabWindow().pixelColor(10, 10), Qt::blue);

    // /absent is still the source, so without a fallback nothing is left to show.
    picture.setProperty("fallbackSource", QUrl());
    ASSERT_TRUE(loop.RunUntil([&] { return picture.Failed(); }));
    EXPECT_FALSE(picture.Ready());
    picture.setProperty("source", QUrl(server.Address("/red")));
    // A new address clears the failure at once, before anything has been loaded.
    EXPECT_FALSE(picture.Failed());
    ASSERT_TRUE(loop.RunUntil([&] { return picture.Ready(); }));
}

} // namespace
} // namespace tarnix
