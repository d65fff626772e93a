/*
 * Runs the content update against a loopback server and checks what a start leaves on the panel,
 * in the databases and in the data folder. A typical test scripts the server's answers, starts an
 * `AppRun` on the same folder as before, lets it settle and reads the test card. What one start
 * stores is therefore the next one's starting point. The tests at the end cover the choice of
 * updater, the older downloader, the control file parser and the home screen banner.
 */
#include "content/home/HomeScreenNoticeController.h"
#include "content/tests/UpdateFixture.h"
#include "content/update/DatabaseDownloader.h"
#include "progression/PlayerSpecialBoostManager.h"

#include <filesystem>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Transfer = LoopbackServer::Answer::Transfer;
using LiveUpdateTest = UpdateFixture;

TEST_F(LiveUpdateTest, FirstRunThenUpToDateThenANewVersion)
{
    EXPECT_THAT(Start().texts,
        ElementsAre("Contacting Server...", "Version Check...", "Downloading Live Update...", "Final Stage",
            "Writing Bytes", "File Ready", "Loading Database", "Download Complete", "Updating max levels",
            "Populating Special Agents"));
    EXPECT_EQ(run->Card(), "v1 30 103");
    EXPECT_EQ(run->myTeamRefreshes, 1);
    EXPECT_TRUE(run->databases.previousPack.IsOpen() && run->databases.history.IsOpen());

    // The server forgets its requests here, so the counts below belong to the second start alone:
    // the control file and two requests with `events` in their path.
    Publish("v1");
    EXPECT_THAT(Start().texts, Contains("Up To Date"));
    // `total_changes()` counts rows changed over this connection, so 0 shows that a start with
    // nothing new writes no row.
    EXPECT_EQ(run->databases.player.QueryValue<int>("SELECT total_changes()"), 0);
    EXPECT_THAT(server.Requests().filter("events").size(), 2);
    EXPECT_EQ(server.Requests().size(), 3);
    EXPECT_EQ(run->myTeamRefreshes, 0);

    Publish("v2");
    EXPECT_EQ(Start().Card(), "v2 30 103");
    // The feed lists boost 9 twice, first with Dribbling 3; one row with that value must remain.
    EXPECT_EQ(PlayerSpecialBoostManager(run->databases.player).GetBoosterValues(9)[Ability::Dribbling], 3);
    EXPECT_EQ(run->databases.player.QueryValue<int>("SELECT count(*) FROM Boost"), 1);
    EXPECT_EQ(run->myTeamRefreshes, 1);
    EXPECT_THAT(run->folder.FileNames().filter("v1"), ElementsAre());
}

TEST_F(LiveUpdateTest, UntilTheWindowIsShownTheServerIsAskedButNoDatabaseOpened)
{
    Start();
    Publish("v1");
    run.reset();
    run = std::make_unique<AppRun>(data.path(), endpoints);
    run->update.WaitForWindow();
    run->update.Start();
    ASSERT_TRUE(run->loop.RunUntil([this] { return run->texts.endsWith("Loading Database"); }));
    EXPECT_THAT(run->texts, ElementsAre("Contacting Server...", "Version Check...", "Up To Date", "Loading Database"));
    EXPECT_FALSE(run->databases.player.IsOpen());

    run->update.WindowShown();
    run->Settle();
    EXPECT_EQ(run->Card(), "v1 30 103");
}

TEST_F(LiveUpdateTest, TheBackupIsAskedOnceAndOkFallsBackToWhatThereIs)
{
    server.Reset();
    EXPECT_EQ(Start().panel.progressText, "Version Check HTTP 404 Not Found");
    run->loop.Skip(2s);
    EXPECT_FALSE(run->panel.cancellable);
    run->Answer(&UpdatePanel::PressRetry);
    // The first attempt goes on to the backup; the retry asks the main address alone.
    EXPECT_THAT(server.Requests(), ElementsAre(controlPath, backupControlPath, controlPath));
    run->Answer(&UpdatePanel::PressOk);
    EXPECT_EQ(run->Card(), "empty");
    EXPECT_TRUE(run->panel.NoContent());
    Publish("v1");
    run->panel.PressRetry();
    run->Settle();
    EXPECT_EQ(run->Card(), "v1 30 103");
    EXPECT_FALSE(run->panel.NoContent());

    server.Script(controlPath, {"<html>"});
    server.Script(backupControlPath, {Control("v1")});
    EXPECT_EQ(Start().Card(), "v1 30 103");

    server.Reset();
    Start().Answer(&UpdatePanel::PressOk);
    EXPECT_EQ(run->Card(), "v1 30 103");
    EXPECT_TRUE(run->databases.previousPack.IsOpen());

    // `Load` looks into the bundle before it opens a working copy, so without the bundle there is
    // nothing to fall back to.
    QFile::remove(data.filePath("v1"));
    Start().Answer(&UpdatePanel::PressOk);
    EXPECT_FALSE(run->panel.shown);
    EXPECT_EQ(run->Card(), "empty");
    EXPECT_TRUE(run->panel.NoContent());
}

TEST_F(LiveUpdateTest, CancelDuringASlowDownloadKeepsTheLastVersions)
{
    Start();
    Publish("v2", "p2");
    server.Script("/main", {.body = Zip("v2", Database("v2")), .transfer = Transfer::Stalled});
    Begin(data.path());
    ASSERT_TRUE(run->loop.RunUntil([this] { return run->panel.cancellable && run->panel.progress >= 0; }));
    run->panel.PressCancel();
    run->Settle();
    EXPECT_EQ(run->Card(), "v1 30 103");
    // Cancelling ends the whole update: the previous pack is not asked for either, and no partial
    // file stays behind.
    EXPECT_THAT(server.Requests(), Not(Contains("/previous")));
    EXPECT_TRUE(QDir(data.filePath("unfinished")).isEmpty());

    Publish("v2", "p2");
    EXPECT_EQ(Start().Card(), "v2 30 103");
}

TEST_F(LiveUpdateTest, NoBadDownloadDisplacesTheLastGoodDatabase)
{
    Start();
    const QByteArray good = Zip("v2", Database("v2"));
    QByteArray flipped = good;
    flipped.replace(100, 8, "garbling");
    // The zip around this one is intact, so its ruined last 4096 bytes are found only by the check
    // of the database.
    QByteArray torn = Database("v2");
    torn.replace(torn.size() - 4096, 4096, QByteArray(4096, '\xff'));
    // The last number is how often `/main` is requested: a failed transfer or an HTTP error shows
    // at once, while a damaged bundle is first downloaded a second time. The bundle made for
    // `other` lacks the entry `v2.bytes`, and the empty database opens in SQLite but has no player
    // table.
    const std::tuple<LoopbackServer::Answer, const char*, int> cases[] = {
        {{.body = good, .transfer = Transfer::Stalled}, "Network Error", 1},
        {{.body = good, .transfer = Transfer::Cut}, "Network Error", 1},
        {{.body = "<html>", .status = 503}, "Database HTTP 503", 1},
        {{"<html>"}, "Loading Database Failed", 2},
        {{flipped}, "Loading Database Failed", 2},
        {{Zip("other", Database("v2"))}, "Loading Database Failed", 2},
        {{Zip("v2", QByteArray(9000, 'x'))}, "Loading Database Failed", 2},
        {{Zip("v2", "")}, "Loading Database Failed", 2},
        {{Zip("v2", torn)}, "Loading Database Failed", 2},
    };
    for (const auto& [answer, text, downloads] : cases) {
        Publish("v2");
        server.Script("/main", answer);
        Begin(data.path()).web.stallTimeout = answer.transfer == Transfer::Stalled ? 500ms : 20s;
        run->Settle();
        EXPECT_THAT(run->panel.progressText.toStdString(), testing::StartsWith(text));
        EXPECT_EQ(server.Requests().count("/main"), downloads);
        run->web.stallTimeout = 20s;
        run->Answer(&UpdatePanel::PressOk);
        EXPECT_EQ(run->Card(), "v1 30 103");
        EXPECT_THAT(run->folder.FileNames().filter("v2"), ElementsAre());
    }
    Publish("v2");
    EXPECT_EQ(Start().Card(), "v2 30 103");
}

TEST_F(LiveUpdateTest, AWriteFailureOffersRetry)
{
    // A folder that is not empty cannot be replaced by the bundle `v1`, so the move into place
    // fails.
    QDir(data.path()).mkpath("v1/in the way");
    EXPECT_TRUE(Start().panel.failed);
    QDir(data.filePath("v1")).removeRecursively();
    run->Answer(&UpdatePanel::PressRetry);
    EXPECT_EQ(run->Card(), "v1 30 103");
}

// Covers a bundle and a working copy of the main pack, the previous pack's bundle and the
// history's working copy. A bad working copy is unpacked again from its bundle; a bad bundle has
// to be downloaded again.
TEST_F(LiveUpdateTest, DamagedCachedFilesHealAtTheNextStart)
{
    Start();
    for (const char* file : {"v1", "v1.bytes", "p1", "h1.bytes"}) {
        run.reset();
        WriteFile(data.filePath(file), QByteArray(5000, 'x'));
        EXPECT_EQ(Start().Card(), "v1 30 103") << file;
        EXPECT_TRUE(run->databases.previousPack.IsOpen() && run->databases.history.IsOpen()) << file;
    }
}

TEST_F(LiveUpdateTest, HostileVersionsNameNoFile)
{
    Start();
    // These names would meet the user's files or the settings folder, also in another letter case,
    // leave the data folder, hold a line feed, or coincide with a pack or working copy in use.
    for (const char* version : {"club", "CLUB5", "club.bytes", "fav.bytes-wal", "../v2", "..", "a&#10;b", "settings",
             "videoassetbundle", "p1.bytes", "H1", "v1.bytes"}) {
        Publish("v1");
        server.Script(controlPath, {Control(version)});
        Start().Answer(&UpdatePanel::PressOk);
        EXPECT_THAT(server.Requests(), Not(Contains("/main"))) << version;

        // Now the same names for the previous pack; in the turn of `p1.bytes`, `v1` is tried
        // instead, which the main pack is using.
        server.Script(controlPath, {Control("v1", version == std::string("p1.bytes") ? "v1" : version)});
        EXPECT_EQ(Start().Card(), "v1 30 103");
        EXPECT_THAT(server.Requests(), Not(Contains("/previous"))) << version;
        EXPECT_TRUE(run->databases.previousPack.IsOpen()) << version;
    }
}

TEST_F(LiveUpdateTest, APackStaysUntilItsSuccessorHasLoaded)
{
    Start();
    Publish("v1", "p2");
    // `p2` cannot be fetched, so `p1` must still be there for the next start, even one whose
    // control file names no previous pack.
    server.Script("/previous", {.status = 500});
    EXPECT_THAT(Start().folder.FileNames(), Contains("p1"));
    server.Script(controlPath, {Control("v1", "")});
    EXPECT_TRUE(Start().databases.previousPack.File().endsWith("p1.bytes"));

    // Once the main pack is `v2`, nothing uses `v1` as the main version, so it may serve as the
    // previous one.
    Publish("v2", "v1");
    EXPECT_TRUE(Start().databases.previousPack.File().endsWith("v1.bytes"))
        << "last pack's data may become the previous";
    EXPECT_THAT(Start().folder.FileNames(), Not(Contains("p1")));
}

TEST_F(LiveUpdateTest, TheLevelCapVersionIsStoredOnlyAfterEveryRecomputation)
{
    server.Script(levelCapPath, {"{}"});
    EXPECT_EQ(Start().settings.GetInt("maxLevelUpdateVersion"), 0);

    server.Script(levelCapPath, {"<html>"});
    server.Script("/database/jsonupdate/players.json", {R"({"players": [{"PlayerID": 7, "LevelCap": 30}]})"});
    // Without this table the caps are stored but the potentials cannot be recomputed: the card
    // reads 30 and 0. The version stays 0, so the next start does the work again.
    run->databases.player.Execute("ALTER TABLE CountryBin RENAME TO Away");
    EXPECT_EQ(Start().Card(), "v1 30 0");
    EXPECT_EQ(run->settings.GetInt("maxLevelUpdateVersion"), 0);

    run->databases.player.Execute("ALTER TABLE Away RENAME TO CountryBin");
    EXPECT_EQ(Start().Card(), "v1 30 103");
    EXPECT_EQ(run->settings.GetInt("maxLevelUpdateVersion"), 1);
}

TEST_F(LiveUpdateTest, AKillAtAnyMomentLeavesAFolderThatTheNextStartCompletes)
{
    Start();
    Publish("v2", "p2");

    // What a kill leaves is what lies on the disk at that moment.
    std::vector<std::pair<QString, bool>> moments;
    const auto kill = [&] {
        moments.emplace_back(scratch.filePath(QString("kill%1").arg(moments.size())), run->myTeamRefreshes > 0);
        std::error_code vanished;
        for (const char* part : {"/", "/settings", "/unfinished"}) {
            // This form of copy does not descend into folders, so each is named. The error code
            // keeps a file that vanishes meanwhile from ending the test.
            std::filesystem::copy(
                (data.path() + part).toStdString(), (moments.back().first + part).toStdString(), vanished);
        }
    };
    Begin(data.path());
    QObject::connect(&run->panel, &UpdatePanel::changed, kill);
    // The log spans both starts, so the second such line is the one for `v2`.
    ASSERT_TRUE(run->loop.RunUntil([this] { return log.Lines().count("LevelCaps updated") == 2; }));
    kill();
    run->Settle();
    ASSERT_GT(moments.size(), 10U);

    for (const auto& [folder, refreshed] : moments) {
        Begin(folder).Settle();
        EXPECT_EQ(run->Card(), "v2 30 103") << folder.toStdString();
        // The refresh happens once for a new version: a start stopped before it leaves it to the
        // next, and one stopped after it does not.
        EXPECT_EQ(run->myTeamRefreshes, refreshed ? 0 : 1) << folder.toStdString();
        EXPECT_EQ(run->databases.player.QueryValue<int>("SELECT count(*) FROM Boost"), 1);
        ExpectOwnFilesUntouched(folder);
    }
}

TEST(DatabaseDownloaderTest, IsChosenOnlyByTheConfiguration)
{
    QTemporaryDir folder;
    StoredSettings configuration {folder.filePath("configuration.ini")};
    EXPECT_FALSE(DatabaseDownloader::IsChosen(configuration));
    for (const bool older : {true, false}) {
        configuration.SetFlag("update/older", older);
        EXPECT_EQ(DatabaseDownloader::IsChosen(configuration), older);
    }
}

TEST_F(LiveUpdateTest, TheConfigurationChoosesWhichUpdateStarts)
{
    const QTemporaryDir settings;
    for (const bool chosen : {false, true}) {
        server.Reset();
        StoredSettings configuration {settings.filePath("configuration.ini")};
        configuration.SetFlag("update/older", chosen);
        AppRun app(data.path(), endpoints);
        DatabaseDownloader older(app.context, endpoints, app.update.Store(), app.panel);
        ChosenUpdate(configuration, app.update, older)();
        app.Settle();
        const QStringList requests = server.Requests();
        EXPECT_EQ(requests.contains("/Database/database.xml"), chosen) << requests.join(' ').toStdString();
        EXPECT_EQ(requests.contains(controlPath), !chosen) << requests.join(' ').toStdString();
    }
}

TEST_F(LiveUpdateTest, TheOlderDownloaderSavesNoErrorPage)
{
    AppRun app(data.path(), endpoints);
    DatabaseDownloader older(app.context, endpoints, app.update.Store(), app.panel);
    server.Script("/Database/database.xml", {Control("v1")});
    server.Script("/main", {.body = "<html>", .status = 404});
    older.Start();
    app.Settle();
    EXPECT_THAT(app.folder.FileNames(), Not(Contains("v1")));

    server.Script("/main", {Zip("v1", Database("v1"))});
    app.Answer(&UpdatePanel::PressRetry);
    // The older downloader applies no level cap feed, so the cap stays at the database's own 1.
    EXPECT_EQ(app.Card(), "v1 1 0");
}

TEST_F(LiveUpdateTest, AControlFileIsReadUpToItsFirstFault)
{
    const QByteArray rest
        = "<HomeScreenNotice><URL/></HomeScreenNotice><Announcement><Title/></Announcement>"
          "<Kits><enabled>True</enabled></Kits><footballapi><enabled>true</enabled></footballapi></r>";
    // The first three sections added here are left out of the result without ending the reading,
    // so `footballapi` after them is still found.
    const ControlFile whole = ControlFile::Parse(Control("v1").replace("</r>", rest));
    EXPECT_TRUE(whole.footballApi.value() && !whole.kits && !whole.notice && !whole.announcement);

    // Both tags are renamed, so the XML stays well formed but a needed section is missing. What
    // stands before it is kept, what follows is not read.
    const ControlFile cut = ControlFile::Parse(Control("v1").replace("</r>", rest).replace("PreviousDP", "Other"));
    EXPECT_EQ(cut.playerBoostUpdateVersion, 1);
    EXPECT_TRUE(cut.historyPack.version.isEmpty() && !cut.footballApi);
}

TEST(HomeScreenNoticeTest, AControlFileWithoutTheSectionKeepsTheBannerShown)
{
    HomeScreenNoticeController notice;
    notice.Follow(PictureLink {QUrl("https://a.test/page"), QUrl("https://a.test/banner.png")});
    notice.Follow(std::nullopt);
    EXPECT_EQ(notice.Image(), QUrl("https://a.test/banner.png"));
    // A section that is present but has no image does clear the banner.
    notice.Follow(PictureLink {QUrl("https://a.test/other"), QUrl()});
    EXPECT_TRUE(notice.Image().isEmpty());
}

} // namespace
} // namespace tarnix
