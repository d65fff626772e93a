/*
 * Prepares a content pack with the real tools, serves it to the application and checks on screen
 * that the tools' results arrive. The fixture writes the sample, runs the preparation steps on it
 * and packs the outcome into bundles before a test launches anything. The test then compares the
 * screens with the prepared database, which it reads directly. A separate test, without that
 * fixture, restyles a developer scene from the command line and compares the pictures taken before
 * and after.
 */
#include "managers/FormationRules.h"
#include "platform/Bundle.h"
#include "support/DataPackSteps.h"
#include "tools/dev/ToolsCommand.h"
#include "tools/sample_content/DeveloperSample.h"
#include "tools/sample_content/LaterDeveloperSample.h"
#include "tour/Tour.h"

#include <QDirIterator>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <set>

namespace tarnix {
namespace {

using namespace developer;

// Adds the program's name as first argument, as main would receive it. The call below has to be
// qualified, because inside this namespace the function hides the one it forwards to.
int RunTools(const QStringList& words)
{
    QByteArrayList texts {"tarnix-tools"};
    for (const QString& word : words) {
        texts.append(word.toUtf8());
    }
    std::vector<const char*> argv;
    // texts is complete by now; adding to it later could move the byte arrays and leave these
    // pointers dangling.
    std::ranges::transform(texts, std::back_inserter(argv), &QByteArray::constData);
    return tarnix::RunTools(static_cast<int>(argv.size()), argv.data());
}

/// A content set like the sample's, whose bundles and level-cap feed are the pack that the tools prepared.
void WriteContent(const QString& pack, const QString& content)
{
    // Copies the whole sample first, so that the writes below replace its parts. What follows the
    // sample folder's path starts with a slash and is appended to content as it is.
    for (QDirIterator each(SAMPLE_DIR, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString file = each.next();
        WriteFile(content + file.sliced(qstrlen(SAMPLE_DIR)), ReadFile(file));
    }
    const QString database = content + "/quorvel22/database/";
    // The bundles must carry the version that the control file names: from "season-abc" this takes
    // "abc", and the names below become "season-abc" and "previous-abc".
    const QString version
        = QRegularExpression("season-(\\w+)").match(ReadFile(database + "TESTdatabase.xml")).captured(1);
    const QDir from(pack);
    Bundle::Write(database + "season-" + version,
        {{"season-" + version + ".bytes", ReadFile(from.filePath(working))},
            {"TOTW.xml", ReadFile(from.filePath("TOTW.xml"))}});
    for (const auto& [name, file] : {std::pair(QString("previous-"), previous), {QString("history-"), history}}) {
        Bundle::Write(database + name + version, {{name + version + ".bytes", ReadFile(from.filePath(file))}});
    }
    WriteFile(database + "jsonupdate/players.json", ReadFile(from.filePath("json/test.json")));
}

class DataPackTour : public Tour {
protected:
    DataPackTour()
    {
        contentDir = folder.filePath("content");
        pack = folder.filePath("pack");
        WriteDeveloperSample(pack);
        // Has to come before the steps, so that they prepare the pack with this card's feed entry
        // in place.
        raised = FeedRaisedCard(QDir(pack).filePath(working));
        const QString here = QDir::currentPath();
        // The steps run with the pack as current folder, which belongs to the whole process and is
        // therefore put back afterwards. EXPECT_EQ does not leave the constructor, so that happens
        // even when a step fails.
        QDir::setCurrent(pack);
        for (const QStringList& step : DataPackSteps()) {
            EXPECT_EQ(RunTools(step), 0) << step.join(' ').toStdString();
        }
        QDir::setCurrent(here);
        WriteContent(pack, contentDir);
        // Opened after the last step, so the tests compare against the finished file.
        prepared.Open(QDir(pack).filePath(working), DatabaseManager::Access::ReadOnly);
    }

    // Opens the player through the controller rather than by taps, then waits for the screen.
    void Show(PlayerId id)
    {
        scene->shell.Controller().OpenPlayer({id});
        Find("playerScreen");
    }

    std::vector<PlayerId> Ids(const QString& sql) { return prepared.QueryColumn<PlayerId>(sql); }

    QTemporaryDir folder;
    QString pack;
    PlayerId raised = 0;
    DatabaseManager prepared;
};

TEST_F(DataPackTour, TheAppShowsThePackThatTheToolsPrepared)
{
    // The cap as stored in the pack, before the feed's raise; the end of this test expects the sum
    // of both on screen.
    const int cap = *prepared.QueryValue<int>("SELECT LevelCap FROM `player export` WHERE PlayerID = ?", {raised});
    Launch();

    // The new players: those that the finder copied and marked, with their weekly condition.
    EXPECT_EQ(scene->home.Strips().NewPlayers()->Ids(),
        Ids("SELECT PlayerID FROM `player export` WHERE New = 1 ORDER BY Overall DESC LIMIT 4"));
    for (const PlayerId id : scene->home.Strips().NewPlayers()->Ids()) {
        // A new card is either one of the added standard cards, a range that excludes its upper
        // end, or a card above the standard limit.
        EXPECT_TRUE((id >= firstNewCard && id < firstNewCard + newStandardCards) || id > standardIdLimit) << id;
    }
    Reveal("newPlayersStrip");
    Save("datapack-home");
    // Read from the application's own database and not from the prepared one, so it shows that the
    // value survived packing and loading.
    EXPECT_EQ(scene->data.Databases().player.QueryValue<int>(
                  "SELECT Condition FROM `player export` WHERE PlayerID = ?", {firstNewCard}),
        4);
    // Every card that the finder marked, in the grid of new players.
    Tap("newPlayersStrip > heading");
    EXPECT_EQ(Text("gridScreen > title"), Tr("Term", "New Players"));
    const std::vector<PlayerId> marked = Ids("SELECT PlayerID FROM `player export` WHERE New = 1");
    // The grid fills after the screen opens, so its size is awaited before the contents are
    // compared.
    WaitFor("the grid of new players", [&] { return scene->grid.Adapter().Cards()->Ids().size() == marked.size(); });
    const std::vector<PlayerId> listed = scene->grid.Adapter().Cards()->Ids();
    // Compared as sets, since the grid may sort the cards differently from the query.
    EXPECT_EQ(std::set(listed.begin(), listed.end()), std::set(marked.begin(), marked.end()));
    Save("datapack-new-players");
    Back();
    Show(firstNewCard);
    Save("datapack-new-player");
    Back();

    // The managers that the marker marked, and the formation that the converter wrote.
    Reveal("recentManagers");
    const QString recent = Text("recentManagers");
    for (const Manager& manager : prepared.Query<Manager>("SELECT * FROM coaches WHERE New = 1")) {
        const QString name = ShownName(manager);
        EXPECT_TRUE(recent.contains(name)) << name.toStdString();
    }
    // Goes through the same join as the application's managers; value throws if the team has none,
    // which fails the test.
    const Manager moved
        = prepared
              .QueryFirst<Manager>(
                  QString("SELECT * FROM coaches %1 WHERE TeamId = ?").arg(managerJoin), {movedFormationTeam})
              .value();
    EXPECT_TRUE(recent.contains(FormationCalculator(moved.attacking))) << recent.toStdString();
    Save("datapack-managers");

    // The special agents, newest first, and the featured groups of the written file.
    OpenFromMenu("specialAgents");
    Find("agent");
    QStringList agents;
    for (const QQuickItem* row : FindAll("agent")) {
        agents.append(row->property("text").toString());
    }
    // The next line reads two entries, and a third shows that older agents follow them.
    ASSERT_GE(agents.size(), 3);
    // The two new groups must come first, in either order.
    EXPECT_EQ(QSet<QString>(agents.begin(), agents.begin() + 2), QSet<QString>({newGroup, newGroupOtherCase}));
    Save("datapack-agents");
    Back();
    OpenMenu();
    Tap("sideMenu > fold#0");
    EXPECT_TRUE(Reveal("featuredGroup0").property("text").toString().contains(newGroup));
    EXPECT_TRUE(Find("featuredGroup1").property("text").toString().contains(newGroupOtherCase));
    // The written file holds two groups, so a third would be one left over from the sample.
    EXPECT_FALSE(IsShown("featuredGroup2"));
    Save("datapack-menu");
    Back();

    // A changed player's earlier card, in the row that the history editor wrote.
    DatabaseManager written;
    written.Open(QDir(pack).filePath(history), DatabaseManager::Access::ReadOnly);
    // Takes the lowest identifier below 1000000 in the history file, so the choice is the same on
    // every run.
    const PlayerId changed = written
                                 .QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE PlayerID < 1000000 "
                                                       "ORDER BY PlayerID LIMIT 1")
                                 .value();
    Show(changed);
    Reveal("history");
    EXPECT_TRUE(Text("history").contains("eF22 DP 3")) << Text("history").toStdString();
    Save("datapack-history");
    Back();

    // The level-cap file raises a shipped card's cap.
    Show(raised);
    // The stored cap plus the feed's raise: a card stored with 84 and raised by 2 would have to
    // show 86.
    EXPECT_TRUE(Text("levelCap").contains(QString::number(cap + feedCapRaise))) << Text("levelCap").toStdString();
    Save("datapack-levelcap");

    // After the settings are wiped, the first start runs again.
    scene.reset();
    // The application has been closed above, so nothing of it is running while the tool wipes the
    // settings in the same data folder.
    EXPECT_EQ(RunTools({"--data-dir", dataDir.path(), "scene", "DeletePlayerPrefs"}), 0);
    Open();
    Find("firstStart");
    Save("datapack-first-start");
}

TEST(DeveloperSceneTour, TheSharedControlsBeforeAndAfterARestyling)
{
    // The environment variable decides where the pictures go; without it they go to the built-in
    // folder.
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", PICTURE_DIR));
    ASSERT_TRUE(pictures.mkpath("."));
    const QString scene = QDir(DEV_SCENE_DIR).filePath("SharedControls.qml");
    // A target that matches nothing must end with status 1.
    EXPECT_EQ(RunTools({"--scene", scene, "--save", pictures.filePath("developer-scene.png"), "scene",
                  "DisableAllRectMasks", "nothing"}),
        1);
    // Saves to the same path as the run above, so this picture is the "before" of the comparison
    // at the end.
    EXPECT_EQ(RunTools({"--scene", scene, "--save", pictures.filePath("developer-scene.png"), "scene",
                  "ChangeFontToBold", "controls"}),
        0);
    // Five edits run in one call, separated by "then". The options ahead of "scene" supply the
    // colours, the panel, the material and the stat names that they draw on.
    EXPECT_EQ(RunTools({"--scene", scene, "--save", pictures.filePath("developer-scene-restyled.png"), "--material",
                  QDir(DEV_SCENE_DIR).filePath("Desaturated.qml"), "--edit-color", "#FF6B6B", "--parent-panel",
                  "filters", "--ability-list1", "stat Speed,stat Heading", "--color1", "#38E1D0", "scene",
                  "ChangeSliderHandleColor", "controls", "then", "ConvertMinMaxSlidersToSingle", "then",
                  "ChangeMaterial", "buttons", "then", "ChangeTextColor", "stats", "then", "ChangeColor1"}),
        0);
    // A null image would also differ from the first picture, so the last check means something
    // only after this one.
    EXPECT_FALSE(QImage(pictures.filePath("developer-scene-restyled.png")).isNull());

    // A node beside the camera ends up facing the camera's way, not the camera.
    QQuickView view;
    // Must be set before the source is loaded, as the scene's imports are resolved then.
    view.engine()->addImportPath("qrc:/qt/qml");
    view.setSource(QUrl::fromLocalFile(QDir(DEV_SCENE_DIR).filePath("LookAtCamera.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    QObject* facing = view.rootObject()->findChild<QObject*>("facing");
    ASSERT_TRUE(facing);
    const auto camera = facing->property("cameraToLookAt").value<QObject*>();
    // Compares two directions of length one: the difference is 0 when they agree and 2 when they
    // are opposite. It is polled, because the node may turn only after the window has begun to
    // run.
    QTRY_VERIFY(
        (facing->property("forward").value<QVector3D>() - camera->property("forward").value<QVector3D>()).length()
        < 1e-4F);
    EXPECT_TRUE(view.grabWindow().save(pictures.filePath("developer-scene-3d.png")));
    EXPECT_NE(
        QImage(pictures.filePath("developer-scene.png")), QImage(pictures.filePath("developer-scene-restyled.png")));
}

} // namespace
} // namespace tarnix
