/*
 * Tests the behaviour trees that steer the game plan's figures, from loading their JSON to the
 * positions their tasks compute. The fixture builds a small file around one root node, loads it
 * against the game plan's task types and variables, and instantiates it on a body that merely
 * records its orders. A test then sets globals or tree variables, ticks the tree and reads the
 * markers, the variables or the body. Two stand-alone groups use no fixture: one drives a tree of
 * logging tasks to check the order of starts and aborts, the other checks the arithmetic behind
 * the tactics.
 */
#include "game_plan/GamePlanSimulation.h"
#include "game_plan/GamePlanTasks.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tarnix {
namespace {

using testing::HasSubstr;

/// A figure that stands where a test puts it.
class StandingBody final : public FigureBody {
public:
    [[nodiscard]] QVector3D Position() const override { return at; }
    // Records the order and leaves `at` alone, so a figure moves only when the test moves it.
    void MoveTowards(QVector3D target, float speed) override
    {
        wanted = target;
        wantedSpeed = speed;
    }
    [[nodiscard]] const PitchCoordinates& Pitch() const override { return pitch; }

    PitchCoordinates pitch {PitchGrid {100, 100, 1, {}}};
    QVector3D at;
    QVector3D wanted;
    float wantedSpeed = 0;
};

/// One tree of a small file on the game plan's tasks, with all eighteen globals at 0 but those a test sets.
class BehaviourTreeTest : public testing::Test {
protected:
    // Loading checks the globals that tasks use against this store, so they have to be declared
    // before any Load().
    BehaviourTreeTest()
    {
        for (const VariableUse& use : GamePlanGlobalVariables()) {
            globals.Declare(use.name, 0);
        }
    }

    // Builds a fresh asset and tree for the given root, so a second call within a test drops the
    // tree variables of the first, while the globals and the markers keep their values.
    BehaviourTree& Tree(const std::string& root)
    {
        asset.emplace(Load(root));
        // The agent is handed over as the interface the tasks work on, not as StandingBody.
        tree = asset->Instantiate(globals, static_cast<FigureBody*>(&body));
        tree->Variables().Set("neutralPosTransform", &neutral);
        tree->Variables().Set("defendPosTransform", &defend);
        tree->Variables().Set("attackPosTransform", &attack);
        // The destination starts at the neutral marker, which is why MoveToDestination is later
        // expected to send the body there.
        tree->Variables().Set("currentDestination", &neutral);
        return *tree;
    }
    // The root is pasted into the file as it stands, so a test can pass broken JSON and see how
    // the load reports it.
    BehaviourTreeAsset Load(const std::string& root, const std::string& variables = Declarations())
    {
        const std::string file = R"({"variables": {)" + variables + R"(}, "root": )" + root + "}";
        return BehaviourTreeAsset::Load(
            QByteArray::fromStdString(file), GamePlanTaskTypes(), globals, GamePlanTreeVariables());
    }
    // Writes entries such as "modeInt": "int", parted by a comma and a space.
    // ALoadNamesWhatIsWrong searches for that exact spelling, so a change of format here must be
    // made there too.
    static std::string Declarations()
    {
        std::string all;
        for (const VariableUse& use : GamePlanTreeVariables()) {
            all += (all.empty() ? "\"" : ", \"") + use.name + "\": \"" + TypeName(use.type) + "\"";
        }
        return all;
    }
    static std::string Action(const std::string& task, const std::string& settings = "{}")
    {
        return R"({"type": "action", "task": ")" + task + R"(", "settings": )" + settings + "}";
    }
    static std::string ModeIs(int mode)
    {
        return R"({"type": "condition", "task": "IntIn", "settings": {"variable": "modeInt", "values": [)"
            + std::to_string(mode) + "]}}";
    }
    // Changes only the globals it names; the others keep what an earlier call in the same test
    // gave them.
    void SetGlobals(std::initializer_list<std::pair<const char*, int>> values)
    {
        for (const auto& [name, value] : values) {
            globals.Set(name, value);
        }
    }
    QVector2D Own(const Marker& marker) const { return pitch.GetCoordinates(marker.position); }
    QVector2D Opponent(const Marker& marker) const { return pitch.GetOpponentCoordinates(marker.position); }

    BehaviourVariables globals;
    StandingBody body;
    // Refers into `body`, so it has to be declared after it.
    const PitchCoordinates& pitch = body.pitch;
    Marker neutral;
    Marker defend;
    Marker attack;
    std::optional<BehaviourTreeAsset> asset;
    // Declared after the globals, the body, the markers and the asset, so that it is destroyed
    // before them.
    std::unique_ptr<BehaviourTree> tree;
};

TEST_F(BehaviourTreeTest, ASelectorTakesTheFirstBranchThatDoesNotFailAtEveryTick)
{
    BehaviourTree& tree = Tree(R"({"type": "selector", "children": [
        {"type": "sequence", "children": [)"
        + ModeIs(2) + "," + Action("ModifyAttackCoordinates", R"({"Coordinates": [5, -3], "speed": 2.5})") + ","
        + Action("MoveToDestination") + R"(]},
        {"type": "parallel", "children": [)"
        + Action("ModifyDefendCoordinates", R"({"Coordinates": [1, 2], "speed": 4})") + ","
        + Action("GetCurrentCoordinate") + "]}]}");
    body.at = pitch.SetCoordinates(30, 20);

    // The mode is not 2 yet, so the sequence fails at its condition and the selector falls through
    // to the parallel, whose two tasks both act within this one tick.
    EXPECT_EQ(tree.Tick(), BehaviourStatus::Running);
    EXPECT_EQ(tree.Variables().Get<QVector2D>("defendCoordinate"), QVector2D(1, 2));
    EXPECT_EQ(tree.Variables().Get<QVector2D>("currentCoordinate"), QVector2D(30, 20));
    EXPECT_EQ(tree.Variables().Get<float>("currentYCoordinate"), 20);

    // Now the guard holds, and the earlier branch takes over although the later one was still
    // running.
    tree.Variables().Set("modeInt", 2);
    EXPECT_EQ(tree.Tick(), BehaviourStatus::Running);
    EXPECT_EQ(tree.Variables().Get<QVector2D>("attackCoordinate"), QVector2D(5, -3));
    EXPECT_EQ(tree.Variables().Get<float>("runningSpeed"), 2.5F);
    EXPECT_EQ(body.wanted, neutral.position);

    // The guard is asked again at every tick, so that the running branch gives way.
    tree.Variables().Set("modeInt", 0);
    body.at = pitch.SetCoordinates(40, 10);
    tree.Tick();
    EXPECT_EQ(tree.Variables().Get<QVector2D>("currentCoordinate"), QVector2D(40, 10));
    // The speed is back at 4 from 2.5, which shows that the defend task ran again and not just the
    // coordinate task beside it.
    EXPECT_EQ(tree.Variables().Get<float>("runningSpeed"), 4);
}

/// A task of a tree that drives a log: it writes what happens to it there.
class Logged final : public BehaviourTask {
public:
    explicit Logged(std::string name)
        : name(std::move(name))
    {
    }

    void OnStart(BehaviourContext& context) override { Log(context, "start "); }
    // Never finishes by itself, so an abort is the only end that can show in the log.
    BehaviourStatus OnUpdate(BehaviourContext& /*context*/) override { return BehaviourStatus::Running; }
    void OnAbort(BehaviourContext& context) override { Log(context, "abort "); }

private:
    void Log(BehaviourContext& context, const char* what) const
    {
        // The agent of this tree is the log itself, the vector whose address the test gives to
        // Instantiate().
        context.AgentAs<std::vector<std::string>>().push_back(what + name);
    }

    std::string name;
};

class Go final : public BehaviourTask {
public:
    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        return context.tree.Get<int>("go") == 1 ? BehaviourStatus::Success : BehaviourStatus::Failure;
    }
    // Names the variable and its type, which the file in the test below declares to match.
    [[nodiscard]] std::vector<VariableUse> Uses() const override { return {{"go", VariableType::Int}}; }
};

TEST(BehaviourTree, ATaskThatTheTreeLeavesWhileItRunsIsAbortedAndTheAssetKeepsItsOwnTaskTable)
{
    // The task table lives only inside this lambda, while the tree is instantiated and ticked
    // after it has returned; the asset therefore cannot lean on the caller's table.
    const auto asset = [] {
        const BehaviourTaskTypes types {
            {"Go", {true, [](const nlohmann::json&) { return std::make_unique<Go>(); }}},
            {"Logged",
                {false,
                    [](const nlohmann::json& settings) {
                        return std::make_unique<Logged>(settings.at("name").get<std::string>());
                    }}},
        };
        return BehaviourTreeAsset::Load(R"({"variables": {"go": "int"}, "root": {"type": "selector", "children": [
            {"type": "sequence", "children": [{"type": "condition", "task": "Go"},
                {"type": "action", "task": "Logged", "settings": {"name": "A"}}]},
            {"type": "action", "task": "Logged", "settings": {"name": "B"}}]}})",
            types, BehaviourVariables(), {});
    }();
    BehaviourVariables globals;
    std::vector<std::string> log;
    const std::unique_ptr<BehaviourTree> tree = asset.Instantiate(globals, &log);

    tree->Tick();
    tree->Variables().Set("go", 1);
    tree->Tick();
    // The condition is asked again at every tick, and the branch under it gives way when it fails.
    tree->Variables().Set("go", 0);
    tree->Tick();
    tree->Tick();
    tree->Reset();
    // Tick 1 starts B, as "go" is not 1. Tick 2 starts A and only then aborts B. Tick 3 fails the
    // condition, which aborts A before the selector goes on to start B. Tick 4 logs nothing, since
    // B is still running, and Reset() aborts it.
    EXPECT_THAT(log, testing::ElementsAre("start B", "start A", "abort B", "abort A", "start B", "abort B"));
}

TEST_F(BehaviourTreeTest, ALoadNamesWhatIsWrong)
{
    std::string withoutMode = Declarations();
    // The searched text ends in a comma and a space, so modeInt must be an int and must not be the
    // last variable declared; otherwise find() returns npos and replace() throws.
    withoutMode.replace(withoutMode.find(R"("modeInt": "int", )"), std::string(R"("modeInt": "int", )").size(), "");
    std::string floatMode = Declarations();
    floatMode.replace(
        floatMode.find(R"("modeInt": "int")"), std::string(R"("modeInt": "int")").size(), R"("modeInt": "float")");
    // Each case holds a root, the variable declarations and a part of the expected message. IntIn
    // exists but is a condition, so using it as an action is its own fault, apart from an unknown
    // task.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"type": "loop", "children": []})", Declarations(), "unknown node \"loop\""},
        {Action("Fly"), Declarations(), "unknown task \"Fly\""},
        {Action("IntIn", R"({"variable": "modeInt", "values": [1]})"), Declarations(), "no action"},
        {Action("SetAttackCoordinate", R"({"attackPositionX": "far"})"), Declarations(), "\"attackPositionX\""},
        {Action("MoveToDestination"), withoutMode, "does not declare \"modeInt\""},
        {Action("MoveToDestination"), floatMode, "\"modeInt\" as float instead of int"},
        {R"({"type": "sequence", "children": [)", Declarations(), "does not parse"},
    };
    for (const auto& [root, variables, fault] : cases) {
        try {
            Load(root, variables);
            // Reached only if Load() did not throw. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << root << " loaded";
        } catch (const BehaviourTreeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault)) << root;
        }
    }

    // A global that a task reads must be in the store, with its type.
    BehaviourVariables store;
    // This store takes the place of the fixture's whole set and holds a single float.
    store.Declare("attackLine", 0.5F);
    globals = std::move(store);
    EXPECT_THROW(Load(R"({"type": "condition", "task": "attackLineComparison"})"), BehaviourTreeError);
}

TEST_F(BehaviourTreeTest, BothShippedTreesPassTheirCheck)
{
    // Checks only that loading throws nothing; the loaded trees are discarded.
    EXPECT_NO_THROW(static_cast<void>(GamePlanSimulation::LoadShippedTrees()));
}

TEST_F(BehaviourTreeTest, TheDefendRuleFollowsTheTacticsAndTheLines)
{
    Tree(Action("SetDefendPosition"));
    neutral.position = pitch.SetCoordinates(30, 20);
    SetGlobals({{"compactness", 5}, {"defensiveLine", 5}, {"attackLineXPos", 70}, {"defenseLineXPos", 20},
        {"opponentAttackLine", 70}, {"currentOffsideLine", 25}, {"defaultDefLineXPos", 25}});
    EXPECT_EQ(tree->Tick(), BehaviourStatus::Running);
    EXPECT_EQ(Own(defend), QVector2D(30, 21));

    // The x is held within 10..99.
    SetGlobals({{"defensiveLine", 0}, {"opponentAttackLine", 0}});
    tree->Tick();
    EXPECT_EQ(Own(defend).x(), 15);
    // Globals left out here keep their values, so opponentAttackLine is still 0 from the step
    // before.
    SetGlobals({{"defensiveLine", 10}, {"defenseLineXPos", -40}, {"currentOffsideLine", 0}});
    tree->Tick();
    EXPECT_EQ(Own(defend).x(), 99);
}

TEST_F(BehaviourTreeTest, TheAttackRuleStretchesTheShapeAndTheOwnTaskSeesANewOffsetOnlyWhenItStartsAgain)
{
    Tree(Action("SetAttackPosition"));
    neutral.position = pitch.SetCoordinates(40, 50);
    SetGlobals(
        {{"attackLineXPos", 60}, {"defenseLineXPos", 10}, {"opponentCurrentOffsideLine", 10}, {"supportRange", 5}});
    tree->Tick();
    EXPECT_EQ(Own(attack), QVector2D(30, 50));

    // The task is still running and keeps the offset it read when it started, so x stays at 30.
    // After Reset() the next tick starts it again, and the offset of 10 gives 40.
    tree->Variables().Replace("attackCoordinate", QVector2D(10, 0));
    tree->Tick();
    EXPECT_EQ(Own(attack).x(), 30);
    tree->Reset();
    tree->Tick();
    EXPECT_EQ(Own(attack).x(), 40);

    // The opponent's twin looks at every update, and adds his offset to the support offset's y.
    Tree(Action("SetOpponentAttackPosition"));
    neutral.position = pitch.SetOpponentCoordinates(40, 50);
    SetGlobals({{"opponentAttackLineXPos", 60}, {"opponentDefenseLineXPos", 10}, {"currentOffsideLine", 10},
        {"opponentSupportRange", 10}});
    tree->Variables().Replace("attackCoordinate", QVector2D(0, 30));
    tree->Tick();
    // The y is 50 from the neutral marker plus 30 from the coordinate, and the support offset is
    // taken at that sum of 80.
    EXPECT_EQ(Opponent(attack), QVector2D(30, 80 + SupportRangeOffsetY(80, 10)));
    // Makes sure that the expectation above can tell an offset taken at 80 from one taken at 50.
    EXPECT_NE(SupportRangeOffsetY(80, 10), SupportRangeOffsetY(50, 10));
}

TEST_F(BehaviourTreeTest, CoordinateTasksHoldTheirDepthWithinTenTo99)
{
    neutral.position = pitch.SetCoordinates(30, 20);
    // A depth of 0 is raised to 10, 150 is cut to 99 and 45 passes unchanged. The y is the neutral
    // 20 plus the coordinate's 3, while the coordinate's x of 7 leaves no trace in the result.
    for (const auto& [depth, x] : {std::pair(0, 10), std::pair(150, 99), std::pair(45, 45)}) {
        Tree(Action("SetAttackCoordinate", R"({"attackPositionX": )" + std::to_string(depth) + "}"));
        tree->Variables().Replace("attackCoordinate", QVector2D(7, 3));
        tree->Tick();
        EXPECT_EQ(Own(attack), QVector2D(x, 23));
    }
    // With empty settings the depth comes out at the lower bound of 10, and y stays at the neutral
    // 20.
    Tree(Action("SetDefendCoordinate"));
    tree->Tick();
    EXPECT_EQ(Own(defend), QVector2D(10, 20));
}

TEST(GamePlanArithmetic, TacticsActAtTheEndsOfTheirRanges)
{
    // The second argument counts only within 0..10: 40 gives the same as 10, and −3 the same as 0.
    // Compactness runs the other way, its highest value giving −15 and its lowest 10.
    EXPECT_EQ(SupportRangeOffsetY(100, 10), 10);
    EXPECT_EQ(SupportRangeOffsetY(100, 40), 10);
    EXPECT_EQ(SupportRangeOffsetY(100, 0), -15);
    EXPECT_EQ(SupportRangeOffsetY(100, -3), -15);
    EXPECT_EQ(CompactnessOffsetX(10, 100), -15);
    EXPECT_EQ(CompactnessOffsetX(0, 100), 10);
    EXPECT_EQ(DefensiveLine(10, 0), 45);
    EXPECT_EQ(DefensiveLine(0, 0), 5);
    // An odd length: h = 22, so bx 122 is 100 from it.
    EXPECT_EQ(CompactnessOffsetY(0, 122, 65, 20), 20);
    EXPECT_EQ(StretchXFromDefense(40, 60, 10, 90, 0), 30);
    EXPECT_EQ(StretchXFromDefense(40, 20, 20, 90, 0), 20);

    EXPECT_EQ(MoveBackToDefend(40, 25, 25), 0);
    EXPECT_EQ(MoveBackToDefend(30, 25, 25), -5);
    EXPECT_EQ(MoveBackToDefend(30, 25, 0), 0);
    // A move back ends at −100, however far the first argument lies below the line.
    EXPECT_EQ(MoveBackToDefend(-200, 25, 0), -100);
}

TEST(GamePlanArithmetic, TheAttackLineComparisonKnowsSixOperations)
{
    // Each row reads as v, operation, w and the expected answer. Operation 0 fails on equal values
    // where 1 holds, and 5 fails on them where 4 holds. Operation 6 lies outside the six and gives
    // false even for equal values.
    const std::tuple<int, int, int, bool> cases[]
        = {{3, 0, 4, true}, {4, 0, 4, false}, {4, 1, 4, true}, {4, 2, 4, true}, {5, 2, 4, false}, {5, 3, 4, true},
            {4, 3, 4, false}, {4, 4, 4, true}, {3, 4, 4, false}, {5, 5, 4, true}, {4, 5, 4, false}, {4, 6, 4, false}};
    for (const auto& [v, operation, w, holds] : cases) {
        EXPECT_EQ(Compare(v, operation, w), holds) << v << " " << operation << " " << w;
    }
}

} // namespace
} // namespace tarnix
