/*
 * Pairs each screen's name with the calls that open it, and lets a caller push an opened screen
 * out again; the openers do not wait for a frame, so the caller must.
 */
#include "HeavyScreens.h"

#include "tools/sample_content/Season.h"

#include <QTest>

namespace tarnix {
// Another file's static initialiser reads this table to register benchmarks, so entries must stay
// constant expressions: literal names and lambdas without captures.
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
            scene.shell.Menu().Listed("dribblingSkills")->Click();
            scene.guide.Catalogue().EntryLabelled("Quick step-over")->Press();
        }},
}};

void ReleaseEarlierScreens(Scene& scene)
{
    scene.shell.Navigation().BackButton();
    QTest::qWait(300);
    // Three screens are kept; a view let go of is released a second later.
    for (const char* other : {"rankings", "managers", "myManagers"}) {
        scene.shell.Menu().Listed(other)->Click();
        QTest::qWait(100);
    }
    // Outlasts the one-second release delay by 300 ms, counted from the last click's own wait.
    QTest::qWait(1300);
}

} // namespace tarnix
