/*
 * Checks the scene tools in two ways: in process, on a fixture scene shown in a QQuickView, and as
 * the separate program `tarnix-tools`, started on a copy of the same fixture. The in-process tests
 * find a node by its path, call a helper on it and read back QML properties, recorded changes, log
 * lines or the effect of simulated clicks. The process tests compare exit codes and the two output
 * streams. A few tests need no scene and build bare items, rotations or a settings file instead.
 */
#include "platform/StoredSettings.h"
#include "support/LogCapture.h"
#include "tools/dev/scene/EditorHelper.h"
#include "tools/dev/scene/Facing.h"
#include "tools/dev/scene/InterfaceTestScripts.h"
#include "tools/dev/scene/LayoutGroup.h"

#include <QProcess>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace tarnix {
namespace {

// Loads the scene afresh for each test, so a test may change nodes without putting them back.
class SceneToolTest : public testing::Test {
protected:
    SceneToolTest()
    {
        view.engine()->addImportPath("qrc:/qt/qml");
        view.setSource(QUrl("qrc:/tests/SceneFixture.qml"));
        // A scene with a QML error has no root object, and Node and Count dereference the root, so
        // the message carries the first load error.
        EXPECT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QQuickItem& Node(const QString& path) { return ResolveNode(*view.rootObject(), path); }
    void Press(const QString& path)
    {
        QQuickItem& item = Node(path);
        // Clicks 5 pixels into the item, in window coordinates. Whatever lies on top there gets
        // the press, so the item must reach past that point and be uncovered at it.
        QTest::mouseClick(&view, Qt::LeftButton, {}, item.mapToScene({5, 5}).toPoint());
    }
    // A property that the root lacks also reads as 0, the same as a counter that has not moved.
    int Count(const char* property) { return view.rootObject()->property(property).toInt(); }

    // The order of these members matters: the log exists before the view loads its scene, and
    // `changes` before the helper that is constructed with it.
    LogCapture log;
    QQuickView view;
    SceneChanges changes;
    EditorHelper helper {changes};
};

TEST_F(SceneToolTest, WalksIncludeTheirStartAndNamesMustMatchWhole)
{
    // The walk starts at the text itself, so one that looked only at descendants would leave it
    // unchanged.
    helper.ChangeTextColor(Node("inner > Text"));
    EXPECT_EQ(Node("inner > Text").property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_NE(Node("inner > text").property("color").value<QColor>(), QColor(Qt::black));

    helper.ChangeFontToBold(Node("outer"));
    EXPECT_TRUE(Node("inner > Text").property("font").value<QFont>().bold());
    EXPECT_FALSE(Node("inner > text").property("font").value<QFont>().bold());

    helper.setFont = "Inter";
    helper.fOntBestFit = true;
    helper.ChangeFont(Node("outer"));
    // Unlike the two calls above, ChangeFont reaches `text` as well. With best fit on, the size is
    // 12 and the mode 2, Text.VerticalFit; with it off, the size is resizeTextMaxSize, 30, and the
    // mode goes back to 0, Text.FixedSize.
    EXPECT_EQ(Node("inner > text").property("font").value<QFont>().pixelSize(), 12);
    EXPECT_EQ(Node("inner > text").property("fontSizeMode").toInt(), 2);
    helper.resizeTextMaxSize = 30;
    helper.fOntBestFit = false;
    helper.ChangeFont(Node("inner"));
    EXPECT_EQ(Node("inner > text").property("font").value<QFont>().pixelSize(), 30);
    EXPECT_EQ(Node("inner > text").property("fontSizeMode").toInt(), 0);

    helper.DisableAllRectMasks(*view.rootObject());
    EXPECT_FALSE(Node("row").clip());
    EXPECT_THROW(static_cast<void>(Node("outer > nowhere")), SceneError);
    // An empty step between two separators is an error like an unknown name; it is not skipped.
    EXPECT_THROW(static_cast<void>(Node("outer >  > deep")), SceneError);
    // The changes of one node gather on one line in the order they were made: the second font is
    // added after the first and does not replace it.
    EXPECT_EQ(changes.Lines(*view.rootObject()).first(),
        "outer > inner > Text: color #ff000000, bold, font Inter 12px fit, font Inter 30px");
}

TEST_F(SceneToolTest, PointerTargetsGoDeafToRealPresses)
{
    Press("Background");
    Press("deep");
    EXPECT_EQ(Count("presses"), 1);
    EXPECT_EQ(Count("deepPresses"), 1);

    // Two or more levels below "outer": the deep image loses its flag, the outer one keeps it.
    StartBullshit(Node("outer"));
    Press("Background");
    Press("deep");
    // The press on `deep` now moves neither counter: it does not fall through to the one that
    // `Background` raises.
    EXPECT_EQ(Count("presses"), 2);
    EXPECT_EQ(Count("deepPresses"), 1);

    // ChangeColor does two things to `Background`: it paints it red and ends its part as a pointer
    // target, so the next press leaves the count at 2.
    helper.ChangeColor(*view.rootObject());
    Press("Background");
    EXPECT_EQ(Count("presses"), 2);
    EXPECT_EQ(Node("Background").property("color").value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(IsPointerTarget(Node("Background")));

    Press("clicks");
    EXPECT_EQ(log.Lines().filter("Object Clicked").size(), 1);
}

TEST_F(SceneToolTest, TheToggleSuspendsTheLayoutGroupsAndTheMask)
{
    auto& row = static_cast<LayoutGroup&>(Node("row"));
    QObject& tester = *view.rootObject()->property("tester").value<QObject*>();
    EXPECT_EQ(Node("row > second").x(), 40);

    // The tester's functions are called by name at run time, so renaming one still compiles and
    // shows only as failed expectations. The toggle is unchecked here, the state that suspends the
    // group and turns the toggle blue.
    QMetaObject::invokeMethod(&tester, "DisableLayoutToggleFunction");
    EXPECT_FALSE(row.IsArranging());
    EXPECT_EQ(Node("toggle").property("background").value<QQuickItem*>()->property("color").value<QColor>(),
        QColor::fromRgbF(0, 0, 1, 1));
    row.SetSpacing(20);
    // Gives the event loop time to lay the row out; without the wait, an unchanged x would prove
    // nothing.
    QTest::qWait(50);
    EXPECT_EQ(Node("row > second").x(), 40);

    QTest::mouseClick(&view, Qt::LeftButton, {}, Node("toggle").mapToScene({10, 10}).toPoint());
    EXPECT_TRUE(Node("toggle").property("checked").toBool());
    QMetaObject::invokeMethod(&tester, "DisableLayoutToggleFunction");
    QMetaObject::invokeMethod(&tester, "DisableRectMask");
    // The spacing set during the suspension takes effect now: the first item ends at 30, so the
    // second moves from 30 + 10 to 30 + 20. The move may need another pass of the event loop, so
    // it is awaited.
    QTRY_COMPARE(Node("row > second").x(), 50);
    EXPECT_TRUE(row.IsArranging());
    EXPECT_TRUE(row.clip());
    EXPECT_EQ(Node("toggle").property("background").value<QQuickItem*>()->property("color").value<QColor>(),
        QColor::fromRgbF(0, 1, 0, 1));
}

/// An item with `count` children, each named after its parent and index.
QQuickItem* Branch(QQuickItem* parent, const QString& name, int count = 0)
{
    // The parent given here is both the visual parent and the owner, so destroying the topmost
    // item frees the whole tree.
    auto* item = new QQuickItem(parent);
    item->setObjectName(name);
    for (int index = 0; index < count; ++index) {
        Branch(item, name + '.' + QString::number(index));
    }
    return item;
}

TEST(SceneRowsTest, SliderRowsAndFixedLevelsChangeOnlyTheirParts)
{
    QQuickItem panel;
    // Each row gets three children, and the middle one gets two more, `a` and `b`, after which `b`
    // gets two of its own.
    for (int row = 0; row < 3; ++row) {
        QQuickItem* each = Branch(&panel, QString::number(row), 3);
        QQuickItem* level = NodeChild(each, 1);
        Branch(level, "a");
        Branch(level, "b", 2);
    }
    SceneChanges changes;
    EditorHelper helper(changes);
    helper.parentPanel = &panel;
    helper.ConvertMinMaxSlidersToSingle();
    for (int row = 0; row < 3; ++row) {
        QQuickItem* each = NodeChild(&panel, row);
        // Row 0 stays whole. Rows 1 and 2 each lose their third child and `b`, two changes a row,
        // which makes the 4 counted below.
        EXPECT_EQ(NodeChild(each, 2)->isVisible(), row == 0) << row;
        EXPECT_EQ(NodeChild(NodeChild(NodeChild(each, 1), 1), 1)->isVisible(), row == 0) << row;
        // isVisible is also false under a hidden ancestor, so this shows that the middle child
        // itself stayed visible and only `b` went.
        EXPECT_TRUE(NodeChild(NodeChild(NodeChild(each, 1), 1), 0)->isVisible());
    }
    EXPECT_EQ(changes.Count(), 4);
}

TEST_F(SceneToolTest, ColoursAndMaterialsGoOnlyWhereAsked)
{
    helper.abilityList1 = {&Node("Background"), &Node("inner")};
    helper.color1 = QColor("#38E1D0");
    helper.ChangeColor1();
    EXPECT_EQ(Node("Background").property("color").value<QColor>(), QColor("#38E1D0"));
    // `deep` is a child of the listed `inner` and keeps its blue: the list is taken as it stands,
    // with no walk below its items.
    EXPECT_EQ(Node("deep").property("color").value<QColor>(), QColor(Qt::blue));

    QQmlComponent material(view.engine());
    material.setData("import QtQuick\nItem { property var source }", QUrl());
    // A component built in C++ belongs to no QML context, so it is given the engine's root
    // context.
    QQmlEngine::setContextForObject(&material, view.engine()->rootContext());
    helper.materialToSet = &material;
    // Below each child of the root, the first child of its second child ("deep", the first of "inner", which is the
    // second of "outer") has its children's images changed, and nothing else.
    helper.CustomChangeStuff(*view.rootObject());
    const auto effect = [&](const QString& path) {
        return Node(path).property("layer").value<QObject*>()->property("effect").value<QQmlComponent*>();
    };
    EXPECT_EQ(effect("deepest"), &material);
    EXPECT_EQ(effect("deep"), nullptr);
    EXPECT_EQ(effect("Background"), nullptr);

    helper.ChangeMaterial(Node("outer"));
    EXPECT_EQ(effect("Background"), &material);
    EXPECT_EQ(log.Lines().filter("Changed Material").size(), 3);
}

TEST_F(SceneToolTest, AMaterialTakesNoPlaceInItsLayoutGroup)
{
    QQmlComponent material(view.engine());
    material.setData("import QtQuick\nShaderEffect { property var source }", QUrl());
    QQmlEngine::setContextForObject(&material, view.engine()->rootContext());
    helper.materialToSet = &material;
    // Qt Quick places the item of a layer effect beside the item it covers, under the same parent.
    // Here that adds a child to the row, which the group must not arrange.
    helper.ChangeMaterial(Node("row > second"));
    QTest::qWait(50);
    EXPECT_EQ(Node("row > second").x(), 40);
    // The second item starts at 40 and is 30 wide; one more place in the row would make this more
    // than 70.
    EXPECT_EQ(Node("row").implicitWidth(), 70);
}

TEST(FacingTest, FacesTheCamerasWayUprightWithoutRoll)
{
    // Straight down is the special case, as the direction is then parallel to the vertical axis.
    // The third vector is about 0.99 long, so the result is compared with its normalized form.
    for (const QVector3D forward :
        {QVector3D(0, 0, -1), QVector3D(1, 0, 0), QVector3D(0.3F, -0.5F, 0.8F), QVector3D(0, -1, 0)}) {
        const QQuaternion turn = Facing::along(forward);
        const QVector3D faced = turn.rotatedVector({0, 0, -1});
        EXPECT_NEAR((faced - forward.normalized()).length(), 0, 1e-5) << forward.x() << ' ' << forward.y();
        // The turned x axis is the camera's right side; while its y stays 0 the horizon is level,
        // which is what no roll means.
        EXPECT_NEAR(turn.rotatedVector({1, 0, 0}).y(), 0, 1e-5);
    }
}

TEST(DeletePlayerPrefsTest, EmptiesEveryStoredSetting)
{
    const QTemporaryDir folder;
    {
        // The block ends this store's life before the deletion, and `after` opens the file anew,
        // so the check does not depend on values held in memory.
        StoredSettings settings(folder.filePath("settings/tarnix.ini"));
        settings.SetInt("FirstTimeStart", 1);
        settings.SetString("language", "日本語");
        settings.SetFlag("ads/consent", true);
    }
    DeletePlayerPrefs(folder.path());
    const StoredSettings after(folder.filePath("settings/tarnix.ini"));
    for (const char* key : {"FirstTimeStart", "language", "ads/consent"}) {
        EXPECT_FALSE(after.HasKey(key)) << key;
    }
}

/// The program `tarnix-tools` run where no display is set, on the fixture scene.
class SceneCommandTest : public testing::Test {
protected:
    SceneCommandTest()
    {
        // Another process cannot read the resources built into this one, so the scene is copied to
        // a real file.
        QFile::copy(":/tests/SceneFixture.qml", scene);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(variable);
        }
        tools.setProcessEnvironment(environment);
        tools.setProgram(QCoreApplication::applicationDirPath() + "/tarnix-tools");
    }

    // The words are split at each space, so no argument may contain one. A crash gives -1, which
    // cannot be mistaken for the exit codes 0 and 1 that the tests expect.
    int Run(const QString& words)
    {
        tools.setArguments(QStringList {"--scene", scene} + words.split(' '));
        tools.start();
        EXPECT_TRUE(tools.waitForFinished(60'000)) << words.toStdString();
        output = tools.readAllStandardOutput();
        errors = tools.readAllStandardError();
        return tools.exitStatus() == QProcess::NormalExit ? tools.exitCode() : -1;
    }

    QTemporaryDir folder;
    // Built from `folder`, which must therefore be declared first.
    const QString scene = folder.filePath("Scene.qml");
    QProcess tools;
    QString output;
    QString errors;
};

TEST_F(SceneCommandTest, HelpDumpsAndPicturesNeedNoDisplayAndAShownSceneSaysWhatItLacks)
{
    EXPECT_EQ(Run("scene --help"), 0) << errors.toStdString();
    EXPECT_TRUE(output.contains("StartBullshit NODE"));

    // Every node that lost its flag, the grandchildren and their children; not "outer" and its children.
    EXPECT_EQ(Run("--dump scene StartBullshit outer"), 0) << errors.toStdString();
    EXPECT_EQ(output.split('\n', Qt::SkipEmptyParts),
        (QStringList {"outer > inner > deep: no pointer target", "outer > inner > deep > deepest: no pointer target",
            "outer > inner > Text: no pointer target", "outer > inner > text: no pointer target"}));

    const QString picture = folder.filePath("scene.png");
    EXPECT_EQ(Run("--save " + picture + " scene ChangeTextColor outer"), 0) << errors.toStdString();
    EXPECT_FALSE(QImage(picture).isNull());
    // Nor a display that is named but does not answer.
    QProcessEnvironment environment = tools.processEnvironment();
    environment.insert("DISPLAY", ":65535");
    tools.setProcessEnvironment(environment);
    EXPECT_EQ(Run("--dump scene ChangeTextColor outer"), 0) << errors.toStdString();
    EXPECT_TRUE(output.contains("outer > inner > Text: color #ff000000")) << output.toStdString();
    // `tools` keeps its environment between runs, so the variable is taken out again for the check
    // of a run with no display named.
    environment.remove("DISPLAY");
    tools.setProcessEnvironment(environment);

    // With neither --dump nor --save the scene has to be shown, so the missing display is now an
    // error, reported once.
    EXPECT_EQ(Run("scene ChangeTextColor outer"), 1);
    EXPECT_EQ(errors.count("tarnix-tools: "), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("no display")) << errors.toStdString();
}

TEST_F(SceneCommandTest, AShownSceneClosesOnASignal)
{
    for (const auto& [signal, name] : {std::pair(SIGINT, "SIGINT"), {SIGTERM, "SIGTERM"}}) {
        QProcessEnvironment environment = tools.processEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        tools.setProcessEnvironment(environment);
        // Started here and not through Run, which would wait for the end of a program that stays
        // open until it is signalled.
        tools.setArguments({"--scene", scene, "--check-editor-script", "scene", "ChangeTextColor", "outer"});
        // waitForReadyRead watches only the current read channel, and the frames are logged to the
        // error stream.
        tools.setReadChannel(QProcess::StandardError);
        tools.start();
        // Shown once it logs its frames.
        while (!errors.contains("Editor Script working") && tools.waitForReadyRead(30'000)) {
            errors += tools.readAllStandardError();
        }
        ASSERT_TRUE(errors.contains("Editor Script working")) << name;
        // The marker is asserted first because a program that did not start has the process id 0,
        // and kill with 0 signals the tests' own process group.
        ASSERT_EQ(::kill(static_cast<pid_t>(tools.processId()), signal), 0);
        ASSERT_TRUE(tools.waitForFinished(30'000)) << name;
        // QProcess reports a process that a signal killed as crashed, so a normal exit means that
        // the program handled the signal and closed by itself.
        EXPECT_EQ(tools.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_TRUE(tools.readAllStandardError().contains("the scene was interrupted")) << name;
        // Left in place, the first round's marker would end the second round's wait at once, and
        // the signal could come too early.
        errors.clear();
    }
}

} // namespace
} // namespace tarnix
