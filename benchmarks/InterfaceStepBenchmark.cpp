#include "Application.h"
#include "Finger.h"
#include "ScriptCollections.h"
#include "StepWatch.h"
#include "support/WindowDriver.h"
#include "tools/sample_content/Season.h"

#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

using Gesture = std::function<void(Finger&)>;
/// Opens a screen and gives what a hand does on it.
using Opening = Gesture (*)(Scene&, WindowDriver&);

constexpr double frameBudgetMs = 16;

QRect SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect()).toRect();
}

QPoint At(const QQuickItem& item, QPointF fraction)
{
    return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()}).toPoint();
}

bool Scrolls(const QQuickItem& item, Qt::Orientation axis)
{
    return item.inherits("QQuickFlickable")
        && (axis == Qt::Vertical ? item.property("contentHeight").toReal() > item.height() + 1
                                 : item.property("contentWidth").toReal() > item.width() + 1);
}

/// The item, if it scrolls along `axis`, or else the largest of its shown descendants that does.
QQuickItem& ScrollingIn(QQuickItem& item, Qt::Orientation axis = Qt::Vertical)
{
    QQuickItem* largest = Scrolls(item, axis) ? &item : nullptr;
    std::function<void(QQuickItem&)> visit = [&](QQuickItem& parent) {
        for (QQuickItem* child : parent.childItems()) {
            if (child->isVisible()) {
                const auto area = [](const QQuickItem& one) { return one.width() * one.height(); };
                if (Scrolls(*child, axis) && (!largest || area(*child) > area(*largest))) {
                    largest = child;
                }
                visit(*child);
            }
        }
    };
    if (!largest) {
        visit(item);
    }
    if (!largest) {
        throw std::runtime_error("nothing scrolls in " + item.objectName().toStdString());
    }
    return *largest;
}

/// Two quick flings along the list and one back, each left to coast to a stop.
Gesture Fling(QQuickItem& list, Qt::Orientation axis = Qt::Vertical)
{
    const QRect area = SceneRect(list).intersected(QRect({}, list.window()->size()));
    const bool vertical = axis == Qt::Vertical;
    const QPoint near = vertical ? QPoint(area.center().x(), area.top() + area.height() * 4 / 5)
                                 : QPoint(area.left() + area.width() * 4 / 5, area.center().y());
    const QPoint far = vertical ? QPoint(area.center().x(), area.top() + area.height() / 5)
                                : QPoint(area.left() + area.width() / 5, area.center().y());
    return [near, far](Finger& finger) {
        for (const auto& [from, to] : {std::pair(near, far), std::pair(near, far), std::pair(far, near)}) {
            finger.Stroke(Finger::Line(from, to, 8));
            finger.Rest(1200);
        }
    };
}

/// From one end of a slider to the other and back, a step a frame.
Gesture Slide(const QQuickItem& slider)
{
    const QPoint low = At(slider, {0.05, 0.5});
    const QPoint high = At(slider, {0.95, 0.5});
    return [low, high](Finger& finger) {
        finger.Stroke(Finger::Line(low, high, 40) + Finger::Line(high, low, 40));
        finger.Rest(300);
    };
}

/// A finger that takes something from one place to another and then back.
Gesture Carry(QPoint from, QPoint to)
{
    return [from, to](Finger& finger) {
        finger.Stroke(Finger::Line(from, to, 24));
        finger.Rest(400);
        finger.Stroke(Finger::Line(to, from, 24));
        finger.Rest(400);
    };
}

void Click(Scene& scene, const QString& entry)
{
    CatergoryButtonScript* button = scene.shell.Menu().Listed(entry);
    if (!button) {
        throw std::runtime_error("no menu entry " + entry.toStdString());
    }
    button->Click();
}

void ViewCard(Scene& scene, WindowDriver& driver)
{
    scene.shell.Controller().OpenPlayer({landmarks::striker});
    driver.Tap("playerScreen > menu");
    driver.Tap("contextMenu > View Card");
    driver.WaitUntilGone("contextMenu");
}

using Frames = std::vector<StepWatch::Clock::time_point>;

/// Whether the window made a frame near the stretch of time, as opposed to at rest, when nothing on screen moves and
/// no frame is due.
bool Moving(const Frames& frames, StepWatch::Clock::time_point start, StepWatch::Clock::time_point end)
{
    constexpr std::chrono::milliseconds near(50);
    const auto after = std::ranges::lower_bound(frames, start - near);
    return after != frames.end() && *after <= end + near;
}

/// The time of each frame that the window makes while it lives.
Frames& Framing(QQuickWindow& window, Frames& frames)
{
    QObject::connect(
        &window, &QQuickWindow::afterAnimating, &window, [&] { frames.push_back(StepWatch::Clock::now()); });
    return frames;
}

/// Runs the gesture once a round and reports the interface thread's longest step (the time of a round), how many
/// took longer than a frame at 60 Hz, and how many there were; and the same of the time that the thread itself ran
/// within its steps, which neither the render thread nor other programs on the machine lengthen. `movingLongestMs` is
/// the longest of the thread's own times among the steps while the screen moves, which leaves out work done at rest,
/// such as a collection of the script engine's garbage once a list stops.
void Measure(benchmark::State& state, QQuickWindow& window, const Gesture& gesture)
{
    Finger finger(window);
    finger.Rest(1500);
    Frames frames;
    Framing(window, frames);
    StepWatch watch;
    double longest = 0;
    double longestRun = 0;
    double longestMoving = 0;
    int over = 0;
    int runOver = 0;
    std::size_t steps = 0;
    for ([[maybe_unused]] auto round : state) {
        watch.Restart();
        frames.clear();
        gesture(finger);
        state.SetIterationTime(watch.Longest() / 1000);
        longest = std::max(longest, watch.Longest());
        longestRun = std::max(longestRun, watch.Longest(&StepWatch::Step::runMilliseconds));
        for (const StepWatch::Step& step : watch.Steps()) {
            if (Moving(frames, step.start, step.end)) {
                longestMoving = std::max(longestMoving, step.runMilliseconds);
            }
        }
        over += watch.CountOver(frameBudgetMs);
        runOver += watch.CountOver(frameBudgetMs, &StepWatch::Step::runMilliseconds);
        steps += watch.Steps().size();
    }
    if (steps == 0) {
        state.SkipWithError("no waits of a GLib event loop were seen");
        return;
    }
    state.counters["longestMs"] = longest;
    state.counters["over16ms"] = over;
    state.counters["runLongestMs"] = longestRun;
    state.counters["runOver16ms"] = runOver;
    state.counters["movingLongestMs"] = longestMoving;
    state.counters["steps"] = static_cast<double>(steps);
}

/// The floor: the same flings on a bare list of as many plain rows as there are cards, in a window of the same size.
void InterfaceStepsFloor(benchmark::State& state)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window {
            width: 412; height: 892; visible: true
            ListView {
                objectName: "rows"
                anchors.fill: parent
                model: 30000
                delegate: Text { required property int index; height: 56; text: "Row " + index }
            }
        })");
    auto& window = *qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    WindowDriver driver;
    driver.Drive(window);
    Measure(state, window, Fling(driver.Find("rows")));
}
BENCHMARK(InterfaceStepsFloor)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A screen, opened, under the hand that uses it. Goal: no step over 16 ms.
void InterfaceSteps(benchmark::State& state, Opening open)
{
    Application application;
    Scene& scene = *application.scene;
    scene.services.endpoints.Set("football", application.server.Address());
    scene.services.endpoints.Set("fixtures", application.server.Address());
    WindowDriver driver;
    driver.Drive(scene.Window());
    Measure(state, scene.Window(), open(scene, driver));
}

/// A screen opened with its gesture and a hand at rest over it, while the script engine's collections are counted
/// from before the application starts.
struct HandOverScreen {
    explicit HandOverScreen(const Opening& open)
        : gesture((driver.Drive(application.scene->Window()), open(*application.scene, driver)))
    {
        finger.Rest(1500);
    }

    [[nodiscard]] QQuickWindow& Window() const { return application.scene->Window(); }

    ScriptCollections collections;
    Application application;
    WindowDriver driver;
    Gesture gesture;
    Finger finger {application.scene->Window()};
};

/// The script engine's garbage collections while a hand flings a list: how many there were in three rounds and how
/// many of them while the screen moved, the live objects and the heap at the largest, and the longest marking and
/// sweeping. A collection lasts about as long as there are live objects; one that falls within a fling is a step over
/// a frame. Goal: no collection while the list moves, which a collection made once it stops leaves room for.
void ScriptHeap(benchmark::State& state, Opening open)
{
    HandOverScreen screen(open);
    const ScriptCollections& collections = screen.collections;
    Frames frames;
    Framing(screen.Window(), frames);
    screen.collections.Restart();
    StepWatch watch;
    for ([[maybe_unused]] auto round : state) {
        screen.gesture(screen.finger);
    }
    state.counters["collections"] = static_cast<double>(collections.Collections().size());
    state.counters["whileMoving"] = static_cast<double>(
        std::ranges::count_if(collections.Collections(), [&](const ScriptCollections::Collection& collection) {
            return Moving(frames, collection.start, collection.start);
        }));
    state.counters["liveObjects"] = collections.Highest(&ScriptCollections::Collection::markedObjects);
    state.counters["heapMB"] = collections.Highest(&ScriptCollections::Collection::heapBytes) / 1e6;
    state.counters["usedMB"] = collections.Highest(&ScriptCollections::Collection::usedBytesBefore) / 1e6;
    state.counters["markMs"] = collections.Highest(&ScriptCollections::Collection::markMilliseconds);
    state.counters["sweepMs"] = collections.Highest(&ScriptCollections::Collection::sweepMilliseconds);
    state.counters["runLongestMs"] = watch.Longest(&StepWatch::Step::runMilliseconds);
}

#define INTERFACE_STEPS(name, opening)                                                                                 \
    BENCHMARK_CAPTURE(InterfaceSteps, name, opening)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond)

Gesture FlingHome(Scene&, WindowDriver& driver)
{
    return Fling(ScrollingIn(driver.Reveal("home")));
}

Gesture FlingGrid(Scene& scene, WindowDriver& driver)
{
    scene.grid.Categories().ShowOSANewPlayers();
    driver.Find("grid > card");
    return Fling(ScrollingIn(driver.Reveal("grid")));
}

Gesture FlingStandardList(Scene& scene, WindowDriver& driver)
{
    Click(scene, "standardPlayers");
    driver.Find("grid > card");
    return Fling(ScrollingIn(driver.Reveal("grid")));
}

Gesture FlingResults(Scene& scene, WindowDriver& driver)
{
    scene.search.Search().StringBuilderForButtons();
    driver.Find("rows > row");
    return Fling(ScrollingIn(driver.Reveal("rows")));
}

INTERFACE_STEPS(home, FlingHome);
INTERFACE_STEPS(grid, FlingGrid);
INTERFACE_STEPS(standardList, FlingStandardList);
INTERFACE_STEPS(results, FlingResults);
INTERFACE_STEPS(searchSlider, [](Scene&, WindowDriver& driver) {
    driver.Tap("playersShortcut");
    driver.Tap("abilities > menuButton");
    return Slide(driver.Reveal("Finishing > range"));
});
INTERFACE_STEPS(gridSlider, [](Scene& scene, WindowDriver& driver) {
    scene.grid.Categories().ShowOSANewPlayers();
    driver.Tap("filters");
    driver.Tap("gridFilters > Age");
    return Slide(driver.Reveal("rangeSlider"));
});
INTERFACE_STEPS(player, [](Scene& scene, WindowDriver& driver) {
    scene.shell.Controller().OpenPlayer({landmarks::striker});
    return Fling(ScrollingIn(driver.Reveal("playerView")));
});
INTERFACE_STEPS(playerSlider, [](Scene& scene, WindowDriver& driver) {
    scene.shell.Controller().OpenPlayer({landmarks::striker});
    return Slide(driver.Reveal("levelSlider"));
});
INTERFACE_STEPS(comparison, [](Scene& scene, WindowDriver& driver) {
    for (const PlayerId id : {landmarks::playmaker, landmarks::defender}) {
        scene.shell.Controller().OpenPlayer({id});
        driver.Tap("playerScreen > compare");
    }
    return Fling(ScrollingIn(driver.Reveal("comparisonView")));
});
INTERFACE_STEPS(managers, [](Scene& scene, WindowDriver& driver) {
    Click(scene, "managers");
    driver.Tap("managerSearch > search");
    driver.Find("managerRow");
    return Fling(ScrollingIn(driver.Reveal("managerSearch")));
});
INTERFACE_STEPS(squadPitch, [](Scene& scene, WindowDriver& driver) {
    Click(scene, "managers");
    driver.Tap("managerSearch > search");
    driver.LongPress("managerRow#0");
    driver.Tap("contextMenu > Add To Squad");
    driver.Find("squadScreen");
    const QQuickItem& token = driver.Reveal("pitchSlot9");
    const QQuickItem& pitch = *token.parentItem();
    return Carry(At(token, {0.5, 0.33}), At(pitch, {0.3, 0.45}));
});
INTERFACE_STEPS(globe, [](Scene& scene, WindowDriver&) {
    Click(scene, "leagues");
    GlobeLeaguesScreen& globe = scene.teams.Globe();
    scene.services.loop.RunUntil([&] { return globe.HasCountries(); });
    return Gesture([&globe, league = 0](Finger& finger) mutable {
        globe.ShowLeague(league++ % globe.Leagues()->Count());
        // The flight, the pause and the clubs one by one.
        finger.Rest(800 + 20 * 120);
    });
});
INTERFACE_STEPS(team, [](Scene& scene, WindowDriver& driver) {
    scene.teams.Team().ShowTeamInfo(101);
    return Fling(ScrollingIn(driver.Reveal("teamScreen")));
});
INTERFACE_STEPS(fixtures, [](Scene& scene, WindowDriver& driver) {
    scene.teams.Team().ShowTeamFromAPI(scene.football.Teams().SetFixtureParams(101).team);
    driver.Tap("teamScreen > menu");
    driver.Tap("contextMenu > Fixtures");
    driver.Find("fixtures > fixtureCell");
    return Fling(ScrollingIn(driver.Reveal("fixtureList")));
});
INTERFACE_STEPS(standings, [](Scene& scene, WindowDriver& driver) {
    scene.football.ShowStandings(scene.football.Teams().SetFixtureParams(101).league, 0);
    driver.Find("standings > standingRow");
    return Fling(ScrollingIn(driver.Reveal("standingsList")));
});
INTERFACE_STEPS(cardEditor, [](Scene& scene, WindowDriver& driver) {
    ViewCard(scene, driver);
    driver.Tap("editCard");
    return Slide(driver.Reveal("playerSize"));
});
INTERFACE_STEPS(guidePager, [](Scene& scene, WindowDriver& driver) {
    Click(scene, "generalControls");
    return Fling(driver.Reveal("pager"), Qt::Horizontal);
});
INTERFACE_STEPS(guideTabs, [](Scene& scene, WindowDriver& driver) {
    Click(scene, "matchControls");
    const QPoint in = At(driver.Reveal("inPossession"), {0.5, 0.5});
    const QPoint out = At(driver.Reveal("outOfPossession"), {0.5, 0.5});
    return Gesture([in, out](Finger& finger) {
        for (int tap = 0; tap < 6; ++tap) {
            finger.Stroke({tap % 2 ? in : out});
            finger.Rest(300);
        }
    });
});
INTERFACE_STEPS(kits, [](Scene& scene, WindowDriver& driver) {
    scene.shell.Controller().OpenPlayer({landmarks::striker});
    driver.Tap("kits");
    driver.WaitFor(
        "the kit", [&] { return scene.media.KitScreen().ModelShown() && !scene.media.KitLoader().IsLoading(); });
    const QQuickItem& view = driver.Reveal("kitView");
    return Carry(At(view, {0.3, 0.5}), At(view, {0.7, 0.5}));
});

/// What a hand leaves to the script engine's collector on a screen: the objects still alive in a collection made at
/// rest, once the screen is open, and how much the engine allocates in one round of the gesture, between a
/// collection before it and one after it. A list whose rows were reused would leave little; one whose rows are built
/// anew as they come into view, and destroyed as they leave it, leaves each row's objects behind.
void ScriptGarbage(benchmark::State& state, Opening open)
{
    HandOverScreen screen(open);
    ScriptCollections& collections = screen.collections;
    QJSEngine& engine = *qmlEngine(&screen.Window());
    double allocated = 0;
    double alive = 0;
    for ([[maybe_unused]] auto round : state) {
        collections.Restart();
        engine.collectGarbage();
        alive = std::max(alive, collections.Collections().back().markedObjects);
        screen.gesture(screen.finger);
        engine.collectGarbage();
        const auto& all = collections.Collections();
        for (std::size_t next = 1; next < all.size(); ++next) {
            allocated += all[next].usedBytesBefore - all[next - 1].usedBytesAfter;
        }
    }
    state.counters["liveAtRest"] = alive;
    state.counters["allocatedMBPerRound"] = allocated / 1e6 / static_cast<double>(state.iterations());
}

#define SCRIPT_GARBAGE(name, opening)                                                                                  \
    BENCHMARK_CAPTURE(ScriptGarbage, name, opening)->Iterations(2)->Unit(benchmark::kMillisecond)

SCRIPT_GARBAGE(home, FlingHome);
SCRIPT_GARBAGE(grid, FlingGrid);
SCRIPT_GARBAGE(standardList, FlingStandardList);
SCRIPT_GARBAGE(results, FlingResults);

#define SCRIPT_HEAP(name, opening)                                                                                     \
    BENCHMARK_CAPTURE(ScriptHeap, name, opening)->Iterations(3)->Unit(benchmark::kMillisecond)

SCRIPT_HEAP(home, FlingHome);
SCRIPT_HEAP(grid, FlingGrid);
SCRIPT_HEAP(standardList, FlingStandardList);
SCRIPT_HEAP(results, FlingResults);

} // namespace
} // namespace tarnix
