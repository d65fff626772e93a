#include "app/Scene.h"
#include "support/LiveObjects.h"
#include "views/OfflineScene.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace tarnix {
namespace {

/// The objects alive once the script engine has collected its garbage and the deletions asked for are done.
std::map<QString, int> Settled(Scene& scene, const LiveObjects& live)
{
    qmlEngine(&scene.Window())->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The render thread lets go of the textures of pictures no longer shown as it draws the next frame.
    scene.Window().update();
    return live.ByClass();
}

struct Opening {
    const char* name;
    std::function<void(Scene&)> open;
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.name;
}

/// A view that opens and closes again and again leaves nothing behind: after the third closing no more objects are
/// alive than after the first. Each closing goes back, then through three other screens, so that the shell lets go
/// of the views further back, as a user's walk through the menu does.
class ReleasedViewsTest : public testing::TestWithParam<Opening>, protected OfflineScene {
protected:
    static void Close(Scene& scene)
    {
        scene.shell.Navigation().BackButton();
        QTest::qWait(300);
        for (const char* other : {"rankings", "managers", "myManagers"}) {
            scene.shell.Menu().Listed(other)->Click();
            QTest::qWait(100);
        }
        // A view let go of is released a second later.
        QTest::qWait(1500);
    }
};

TEST_P(ReleasedViewsTest, KeepsNoObjectAfterItCloses)
{
    Services services(options);
    Scene scene(services, options);
    Close(scene);
    const LiveObjects live;
    GetParam().open(scene);
    QTest::qWait(700);
    Close(scene);
    const std::map<QString, int> afterFirst = Settled(scene, live);
    for (int again = 0; again < 2; ++again) {
        GetParam().open(scene);
        QTest::qWait(700);
        Close(scene);
    }
    std::map<QString, int> afterThird;
    const bool flat = QTest::qWaitFor(
        [&] {
            afterThird = Settled(scene, live);
            return LiveObjects::Total(afterThird) <= LiveObjects::Total(afterFirst);
        },
        // On a busy machine the render thread lets go of the last textures seconds later.
        15000);
    EXPECT_TRUE(flat) << LiveObjects::Total(afterThird) - LiveObjects::Total(afterFirst)
                      << " more: " << LiveObjects::Growth(afterFirst, afterThird, 10).toStdString();
}

INSTANTIATE_TEST_SUITE_P(HeavyViews, ReleasedViewsTest,
    testing::Values(Opening {"guideAnimations",
                        [](Scene& scene) {
                            scene.shell.Menu().Listed("dribblingSkills")->Click();
                            scene.guide.Catalogue().EntryLabelled("Quick step-over")->Press();
                        }},
        Opening {"packReveal", [](Scene& scene) { scene.media.Opener().OpenPlayerPack(); }},
        Opening {"tacticsView",
            [](Scene& scene) {
                scene.squad.Button().Click();
                scene.gamePlan.Tactics().EnableTacticsMode();
            }}),
    [](const testing::TestParamInfo<Opening>& info) { return info.param.name; });

} // namespace
} // namespace tarnix
