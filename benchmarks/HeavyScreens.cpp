#include "HeavyScreens.h"

#include "tools/sample_content/Season.h"

#include <QTest>

namespace tarnix {
namespace {

ControlButtonScript& GuideEntry(Scene& scene, const QString& label)
{
    for (const auto& entry : scene.guide.Catalogue().Entries()) {
        if (entry->Label() == label) {
            return *entry;
        }
    }
    throw std::logic_error("no such guide entry");
}

} // namespace

const std::array<HeavyScreen, 6> heavyScreens {{
    {"tacticsView",
        [](Scene& scene) {
            scene.squad.Button().Click();
            scene.gamePlan.Tactics().EnableTacticsMode();
        }},
    {"gamePlan", [](Scene& scene) { scene.gamePlan.Button().Click(); }},
    {"globe", [](Scene& scene) { scene.teams.GlobeButton().Click(); }},
    {"reveal",
        [](Scene& scene) {
            scene.media.Card().ShowPlayerCard(landmarks::striker);
            scene.media.Opener().OpenPlayerPack();
        }},
    {"kits", [](Scene& scene) { scene.media.KitScreen().ShowFocusedKitScreen(-1); }},
    {"guide",
        [](Scene& scene) {
            MenuEntry(scene, "dribblingSkills").Click();
            GuideEntry(scene, "Quick step-over").Press();
        }},
}};

CatergoryButtonScript& MenuEntry(Scene& scene, const QString& name)
{
    for (const QVariant& group : scene.shell.Menu().Groups()) {
        for (QObject* entry : group.toMap()["buttons"].value<QList<QObject*>>()) {
            if (entry->objectName() == name) {
                return *qobject_cast<CatergoryButtonScript*>(entry);
            }
        }
    }
    throw std::logic_error("no such menu entry");
}

void ReleaseEarlierScreens(Scene& scene)
{
    scene.shell.Navigation().BackButton();
    QTest::qWait(300);
    // Three screens are kept; a view let go of is released a second later.
    for (const char* other : {"rankings", "managers", "myManagers"}) {
        MenuEntry(scene, other).Click();
        QTest::qWait(100);
    }
    QTest::qWait(1300);
}

} // namespace tarnix
