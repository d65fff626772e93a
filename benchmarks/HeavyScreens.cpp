#include "HeavyScreens.h"

#include "tools/sample_content/Season.h"

#include <QTest>

namespace tarnix {
namespace {

ControlButtonScript& GuideEntry(const Scene& scene, const QString& label)
{
    for (const auto& entry : scene.guide.catalogue.Entries()) {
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
            scene.squad.button.Click();
            scene.gamePlan.tactics.EnableTacticsMode();
        }},
    {"gamePlan", [](Scene& scene) { scene.gamePlan.button.Click(); }},
    {"globe", [](Scene& scene) { scene.teams.globeButton.Click(); }},
    {"reveal",
        [](Scene& scene) {
            scene.media.card.ShowPlayerCard(landmarks::striker);
            scene.media.opener.OpenPlayerPack();
        }},
    {"kits", [](Scene& scene) { scene.media.kitScreen.ShowFocusedKitScreen(-1); }},
    {"guide",
        [](Scene& scene) {
            MenuEntry(scene, "dribblingSkills").Click();
            GuideEntry(scene, "Quick step-over").Press();
        }},
}};

CatergoryButtonScript& MenuEntry(const Scene& scene, const QString& name)
{
    for (const QVariant& group : scene.shell.menu.Groups()) {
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
    scene.shell.navigation.BackButton();
    QTest::qWait(300);
    // Three screens are kept; a view let go of is released a second later.
    for (const char* other : {"rankings", "managers", "myManagers"}) {
        MenuEntry(scene, other).Click();
        QTest::qWait(100);
    }
    QTest::qWait(1300);
}

} // namespace tarnix
