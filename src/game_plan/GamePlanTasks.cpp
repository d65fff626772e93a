/*
 * Supplies the tasks that the trees are built from and the integer formulas behind them.
 * GamePlanTaskTypes maps type names to factories. At run time the tasks meet through variables:
 * ModifyCoordinates stores an offset and a speed, the position tasks join that offset with the
 * neutral marker and the global tactics to move the attack or defend marker, and MoveToDestination
 * sends the figure to the current destination. Both sides share the position tasks, with SideNames
 * picking the global names and the pitch frame.
 */
#include "game_plan/GamePlanTasks.h"

#include "game_plan/PitchCoordinates.h"
#include "game_plan/internal/BehaviourSettings.h"

#include <cmath>
#include <limits>

namespace tarnix {
namespace {

using enum VariableType;

const VariableUse treeVariables[] = {
    {"positionInt", Int},
    {"playingStyleInt", Int},
    {"neutralPosTransform", Object},
    {"defendPosTransform", Object},
    {"attackPosTransform", Object},
    {"currentDestination", Object},
    {"modeInt", Int},
    {"attackCoordinate", Vector2},
    {"defendCoordinate", Vector2},
    {"runningSpeed", Float},
    {"currentCoordinate", Vector2},
    {"currentXCoordinate", Float},
    {"currentYCoordinate", Float},
};

// The third value marks the global store. The spellings are lookup keys shared with SideNames, the
// coach controller and the loaded store, so a name has to change in all of them together.
const VariableUse globalVariables[] = {
    {"supportRange", Int, true},
    {"defensiveLine", Int, true},
    {"compactness", Int, true},
    {"opponentSupportRange", Int, true},
    {"opponentDefensiveLine", Int, true},
    {"opponentCompactness", Int, true},
    {"defenseLineXPos", Int, true},
    {"attackLineXPos", Int, true},
    {"opponentDefenseLineXPos", Int, true},
    {"opponentAttackLineXPos", Int, true},
    {"currentOffsideLine", Int, true},
    {"attackLine", Int, true},
    {"opponentCurrentOffsideLine", Int, true},
    {"opponentAttackLine", Int, true},
    {"defaultDefLineXPos", Int, true},
    {"opponentDefaultDefLineXPos", Int, true},
    {"defesiveLineWhenAttacking", Int, true},
    {"opponentDefensiveLineWhenAttacking", Int, true},
};

const PitchCoordinates& PitchOf(const BehaviourContext& context)
{
    return context.AgentAs<FigureBody>().Pitch();
}

// Cuts towards zero, so 3.9 becomes 3 and -3.9 becomes -3. The position tasks cut each part before
// adding: 50.6 and 3.6 give 53, not 54.
int Truncate(float value)
{
    return static_cast<int>(value);
}

float Tactic(int value)
{
    return float(value) / 10;
}

Marker& MarkerOf(const BehaviourVariables& variables, const std::string& name)
{
    Marker* marker = variables.Get<Marker*>(name);
    if (!marker) {
        throw BehaviourTreeError("the marker \"" + name + "\" is not set");
    }
    return *marker;
}

/// One side's names for the variables that the position tasks read.
struct SideNames {
    bool opponent;
    const char* supportRange;
    const char* whenAttacking;
    const char* attackLineXPos;
    const char* defenseLineXPos;
    /// The other side's offside line, in the other side's frame.
    const char* otherOffsideLine;
    const char* compactness;
    const char* defensiveLine;
    const char* otherAttackLine;
    const char* offsideLine;
    const char* defaultLine;

    [[nodiscard]] QVector2D Read(const PitchCoordinates& pitch, QVector3D point) const
    {
        return opponent ? pitch.GetOpponentCoordinates(point) : pitch.GetCoordinates(point);
    }
    [[nodiscard]] QVector3D Place(const PitchCoordinates& pitch, int x, int y) const
    {
        return opponent ? pitch.SetOpponentCoordinates(x, y) : pitch.SetCoordinates(x, y);
    }
    [[nodiscard]] std::vector<VariableUse> Uses(bool attack) const
    {
        std::vector<VariableUse> uses {{"neutralPosTransform", Object},
            {attack ? "attackPosTransform" : "defendPosTransform", Object},
            {attack ? "attackCoordinate" : "defendCoordinate", Vector2}, {attackLineXPos, Int, true},
            {defenseLineXPos, Int, true}};
        const auto global = [&](const char* name) { uses.push_back({name, Int, true}); };
        if (attack) {
            global(supportRange);
            global(whenAttacking);
            global(otherOffsideLine);
        } else {
            global(compactness);
            global(defensiveLine);
            global(otherAttackLine);
            global(offsideLine);
            global(defaultLine);
        }
        return uses;
    }
};

// Filled by position, and ten of the eleven fields have the same type, so two names swapped here
// still compile. Tasks keep a reference to these objects, which therefore have to live as long as
// the program.
constexpr SideNames own {false, "supportRange", "defesiveLineWhenAttacking", "attackLineXPos", "defenseLineXPos",
    "opponentCurrentOffsideLine", "compactness", "defensiveLine", "opponentAttackLine", "currentOffsideLine",
    "defaultDefLineXPos"};
constexpr SideNames opponent {true, "opponentSupportRange", "opponentDefensiveLineWhenAttacking",
    "opponentAttackLineXPos", "opponentDefenseLineXPos", "currentOffsideLine", "opponentCompactness",
    "opponentDefensiveLine", "attackLine", "opponentCurrentOffsideLine", "opponentDefaultDefLineXPos"};

/// The attack rule of either side. The own task looks its markers and offset up when it starts, so that a replaced
/// offset reaches it only when it starts again; the opponent's looks them up at every update.
class SetAttackPosition final : public BehaviourTask {
public:
    explicit SetAttackPosition(const SideNames& side)
        : side(side)
    {
    }

    void OnStart(BehaviourContext& context) override
    {
        if (!side.opponent) {
            attackMarker = &MarkerOf(context.tree, "attackPosTransform");
            neutralMarker = &MarkerOf(context.tree, "neutralPosTransform");
            atackCoord = context.tree.Find("attackCoordinate", Vector2);
        }
    }
    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        if (side.opponent) {
            OnStartLookUps(context);
        }
        const BehaviourVariables& globals = context.globals;
        const QVector2D n = side.Read(PitchOf(context), neutralMarker->position);
        const QVector2D a = std::get<QVector2D>(atackCoord->value);
        const int W = globals.Get<int>(side.whenAttacking);
        const int bx = Truncate(n.x()) + Truncate(a.x());
        // W is the depth of the defence line in attack, and the stretch adds to it: bx = D gives x
        // = W. The other side's offside line is turned into this side's frame first, so 20 becomes
        // 80.
        const int x = W
            + StretchXFromDefense(bx, globals.Get<int>(side.attackLineXPos), globals.Get<int>(side.defenseLineXPos),
                100 - globals.Get<int>(side.otherOffsideLine), W);
        // The support offset grows with the distance from y 50, and the sides measure that
        // differently. With n.y 30, a.y 10 and support range 10, the own side takes yb 30, offset
        // -4 and y 36; the opponent takes yb 40, offset -2 and y 38.
        const int yb = Truncate(n.y()) + (side.opponent ? Truncate(a.y()) : 0);
        const int y = Truncate(n.y()) + Truncate(a.y()) + SupportRangeOffsetY(yb, globals.Get<int>(side.supportRange));
        attackMarker->position = side.Place(PitchOf(context), x, y);
        // Running keeps the task going, so the marker is worked out again at each tick and follows
        // the lines and tactics.
        return BehaviourStatus::Running;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override { return side.Uses(true); }

private:
    void OnStartLookUps(BehaviourContext& context)
    {
        attackMarker = &MarkerOf(context.tree, "attackPosTransform");
        neutralMarker = &MarkerOf(context.tree, "neutralPosTransform");
        atackCoord = context.tree.Find("attackCoordinate", Vector2);
    }

    const SideNames& side;
    Marker* attackMarker = nullptr;
    Marker* neutralMarker = nullptr;
    std::shared_ptr<BehaviourVariable> atackCoord;
};

class SetDefendPosition final : public BehaviourTask {
public:
    explicit SetDefendPosition(const SideNames& side)
        : side(side)
    {
    }

    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        const BehaviourVariables& globals = context.globals;
        const QVector2D n = side.Read(PitchOf(context), MarkerOf(context.tree, "neutralPosTransform").position);
        const QVector2D d = context.tree.Get<QVector2D>("defendCoordinate");
        const int bx = Truncate(n.x()) + Truncate(d.x());
        const int by = Truncate(n.y()) + Truncate(d.y());
        const int C = globals.Get<int>(side.compactness);
        const int A = globals.Get<int>(side.attackLineXPos);
        const int D = globals.Get<int>(side.defenseLineXPos);
        const int x
            = std::clamp(bx + CompactnessOffsetY(C, bx, A, D) + DefensiveLine(globals.Get<int>(side.defensiveLine), D)
                    + MoveBackToDefend(100 - globals.Get<int>(side.otherAttackLine), globals.Get<int>(side.offsideLine),
                        globals.Get<int>(side.defaultLine)),
                10, 99);
        const int y = by + CompactnessOffsetX(C, by);
        MarkerOf(context.tree, "defendPosTransform").position = side.Place(PitchOf(context), x, y);
        return BehaviourStatus::Running;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override { return side.Uses(false); }

private:
    const SideNames& side;
};

/// Puts a marker at a fixed depth `depth` (limited to 10..99), across at the neutral y plus the offset's y.
class SetCoordinate final : public BehaviourTask {
public:
    SetCoordinate(const SideNames& side, bool attack, int depth)
        : side(side)
        , attack(attack)
        , depth(depth)
    {
    }

    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        const QVector2D n = side.Read(PitchOf(context), MarkerOf(context.tree, "neutralPosTransform").position);
        const QVector2D offset = context.tree.Get<QVector2D>(attack ? "attackCoordinate" : "defendCoordinate");
        MarkerOf(context.tree, attack ? "attackPosTransform" : "defendPosTransform").position
            = side.Place(PitchOf(context), std::clamp(depth, 10, 99), Truncate(n.y()) + Truncate(offset.y()));
        return BehaviourStatus::Running;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override
    {
        return {{"neutralPosTransform", Object}, {attack ? "attackPosTransform" : "defendPosTransform", Object},
            {attack ? "attackCoordinate" : "defendCoordinate", Vector2}};
    }

private:
    const SideNames& side;
    bool attack;
    int depth;
};

/// Gives the tree its attack or defend offset and its running speed.
class ModifyCoordinates final : public BehaviourTask {
public:
    ModifyCoordinates(bool attack, QVector2D Coordinates, float speed)
        : attack(attack)
        , Coordinates(Coordinates)
        , speed(speed)
    {
    }

    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        context.tree.Set("runningSpeed", speed);
        context.tree.Replace(attack ? "attackCoordinate" : "defendCoordinate", Coordinates);
        return BehaviourStatus::Success;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override
    {
        return {{"runningSpeed", Float}, {attack ? "attackCoordinate" : "defendCoordinate", Vector2}};
    }

private:
    bool attack;
    QVector2D Coordinates;
    float speed;
};

/// Publishes the figure's own place, always in the own frame.
class GetCurrentCoordinate final : public BehaviourTask {
public:
    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        const FigureBody& body = context.AgentAs<FigureBody>();
        const QVector2D current = body.Pitch().GetCoordinates(body.Position());
        context.tree.Set("currentCoordinate", current);
        context.tree.Set("currentXCoordinate", current.x());
        context.tree.Set("currentYCoordinate", current.y());
        return BehaviourStatus::Running;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override
    {
        return {{"currentCoordinate", Vector2}, {"currentXCoordinate", Float}, {"currentYCoordinate", Float}};
    }
};

// Tests the own side's attack line against a fixed number, whichever side's tree asks.
class attackLineComparison final : public BehaviourTask {
public:
    attackLineComparison(int operation, int int2)
        : operation(operation)
        , int2(int2)
    {
    }

    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        return Compare(context.globals.Get<int>("attackLine"), operation, int2) ? BehaviourStatus::Success
                                                                                : BehaviourStatus::Failure;
    }
    // Drops the settings given at construction: after a reset the test is attackLine < 0.
    void OnReset() override
    {
        operation = static_cast<int>(Operation::LessThan);
        int2 = 0;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override { return {{"attackLine", Int, true}}; }

private:
    int operation;
    int int2;
};

class IntIn final : public BehaviourTask {
public:
    IntIn(std::string variable, std::vector<int> values)
        : variable(std::move(variable))
        , values(std::move(values))
    {
    }

    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        return std::ranges::find(values, context.tree.Get<int>(variable)) != values.end() ? BehaviourStatus::Success
                                                                                          : BehaviourStatus::Failure;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override { return {{variable, Int}}; }

private:
    std::string variable;
    std::vector<int> values;
};

// Reads the marker and the speed afresh at each tick, so the figure follows a marker that moves
// and a destination that is switched. A marker moved later in the same tick counts from the next
// one.
class MoveToDestination final : public BehaviourTask {
public:
    BehaviourStatus OnUpdate(BehaviourContext& context) override
    {
        context.AgentAs<FigureBody>().MoveTowards(
            MarkerOf(context.tree, "currentDestination").position, context.tree.Get<float>("runningSpeed"));
        return BehaviourStatus::Running;
    }
    [[nodiscard]] std::vector<VariableUse> Uses() const override
    {
        return {{"currentDestination", Object}, {"runningSpeed", Float}};
    }
};

// Takes the operation by name or by number. A name's place in the list becomes the number that
// Compare casts back, so the list has to keep the order of Operation's enumerators: EqualTo gives
// 2.
int OperationSetting(const nlohmann::json& settings)
{
    static const char* const names[]
        = {"LessThan", "LessThanOrEqualTo", "EqualTo", "NotEqualTo", "GreaterThanOrEqualTo", "GreaterThan"};
    if (settings.contains("operation") && settings["operation"].is_string()) {
        const std::string name = settings["operation"];
        const auto found = std::ranges::find(names, name);
        if (found == std::end(names)) {
            throw BehaviourTreeError("the unknown operation \"" + name + "\"");
        }
        return static_cast<int>(found - std::begin(names));
    }
    return Setting<int>(settings, "operation");
}

std::vector<int> IntList(const nlohmann::json& settings, const char* name)
{
    // The presence test comes first, since indexing a const JSON object by an absent key is
    // undefined.
    if (!settings.contains(name) || !settings[name].is_array()) {
        throw BehaviourTreeError(std::string("the setting \"") + name + "\" is no list");
    }
    std::vector<int> values;
    for (const nlohmann::json& value : settings[name]) {
        if (!value.is_number_integer()) {
            throw BehaviourTreeError(std::string("the setting \"") + name + "\" holds more than integers");
        }
        values.push_back(value.get<int>());
    }
    return values;
}

// Builds a factory that ignores the settings and copies the arguments into itself. The sides are
// passed with std::cref for that reason: the task then refers to the lasting own or opponent
// object and not to a copy inside the factory.
template<class T, class... Arguments>
BehaviourTaskType Action(Arguments... arguments)
{
    return {false, [=](const nlohmann::json&) { return std::make_unique<T>(arguments...); }};
}

BehaviourTaskType Modify(bool attack)
{
    return {false, [attack](const nlohmann::json& settings) {
                return std::make_unique<ModifyCoordinates>(
                    attack, Setting<QVector2D>(settings, "Coordinates"), Setting<float>(settings, "speed"));
            }};
}

BehaviourTaskType Coordinate(const SideNames& side, bool attack, const char* setting)
{
    return {false, [&side, attack, setting](const nlohmann::json& settings) {
                return std::make_unique<SetCoordinate>(side, attack, Setting<int>(settings, setting));
            }};
}

} // namespace

bool Compare(int v, int operation, int w)
{
    // The test is a strict less-than, so the second term is needed: for 0 and 0 the first is 0,
    // and 0 < 0 would call them unequal. For 50 and 51 the tolerance is about 0.00005, so numbers
    // of pitch size compare exactly.
    const auto approximately = [](float a, float b) {
        return std::abs(b - a)
            < std::max(0.000001F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    };
    switch (static_cast<Operation>(operation)) {
    case Operation::LessThan:
        return v < w;
    case Operation::LessThanOrEqualTo:
        return v <= w;
    case Operation::EqualTo:
        return approximately(float(v), float(w));
    case Operation::NotEqualTo:
        return !approximately(float(v), float(w));
    case Operation::GreaterThanOrEqualTo:
        return v >= w;
    case Operation::GreaterThan:
        return v > w;
    }
    return false;
}

// Limits t, so a tactic of 12 acts like 10 and one of -1 like 0. The ends may run downwards, as
// from 20 to -30.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0F, 1.0F);
}

// Spreads the depths so that the defence line D goes to 0 and the front A to N, both counted from
// W. With A 40, D 10, O 80 and W 20, L is 30, N is 60 and f is 2; bx 10, 25 and 40 give 0, 30 and
// 60. With W added that is 20, 50 and 80, so the front reaches O. This match holds while A + D is
// 50; otherwise the front lands at about O + 100 - 2 * (A + D).
int StretchXFromDefense(int bx, int A, int D, int O, int W)
{
    const float L = float(A - D);
    const int N = O - 2 * A - W - 2 * D + 100;
    // All neutral markers on one line leave no length to stretch.
    const float f = L == 0 ? 1.0F : (float(N) - L) / L + 1;
    return Truncate(f * float(bx - D));
}

// Moves a figure sideways in proportion to its distance from the middle, y 50. Below support range
// 6 it is drawn in, above 6 pushed out: yb 80 gets -9 at 0 and 6 at 10, while yb 50 stays.
int SupportRangeOffsetY(int yb, int S)
{
    return Truncate((float(yb - 50) / 100) * Lerp(-30, 20, Tactic(S)));
}

// SetDefendPosition adds this to x, the depth, and CompactnessOffsetX to y. h is half the distance
// between the lines, cut to a whole number. With A 70, D 20 and bx 45, h is 25 and the factor 0.2,
// giving 4 at compactness 0 and -6 at 10; compactness 4 gives 0.
int CompactnessOffsetY(int C, int bx, int A, int D)
{
    const int h = (A - D) / 2;
    return Truncate(Lerp(20, -30, Tactic(C)) * (float(bx - h) / 100));
}

// Measured from the middle, y 50: by 80 gets 6 at compactness 0 and -9 at 10, so a high value
// draws the side together.
int CompactnessOffsetX(int C, int by)
{
    return Truncate((float(by - 50) / 100) * Lerp(20, -30, Tactic(C)));
}

// The shift that takes the defence line from D to a depth of 5 to 45. It leaves out the figure's
// own depth, so the side moves as a block: with D 20, DL 0 gives -15, 5 gives 5 and 10 gives 25.
int DefensiveLine(int DL, int D)
{
    return Truncate(Lerp(5, 45, Tactic(DL)) - float(D));
}

// m is the other side's attack line in this side's frame. Once it is less than 10 ahead of the
// offside line, the side drops back: m 25 with both lines at 20 gives 15 < 20 and a shift of -5,
// while m 40 gives 0. The lower limit keeps the result from pushing the side forward: a default
// line of 10 with m 25 would otherwise give +5.
int MoveBackToDefend(int m, int offsideLine, int defaultLine)
{
    if (m - 10 < offsideLine) {
        return -std::clamp(defaultLine - m + 10, 0, 100);
    }
    return 0;
}

std::span<const VariableUse> GamePlanTreeVariables()
{
    return treeVariables;
}

std::span<const VariableUse> GamePlanGlobalVariables()
{
    return globalVariables;
}

// Built at the first call and shared from then on. The flag is true for the two tasks that only
// test a value and false for the others.
const BehaviourTaskTypes& GamePlanTaskTypes()
{
    static const BehaviourTaskTypes types {
        {"GetCurrentCoordinate", Action<GetCurrentCoordinate>()},
        {"ModifyAttackCoordinates", Modify(true)},
        {"ModifyDefendCoordinates", Modify(false)},
        {"SetAttackCoordinate", Coordinate(own, true, "attackPositionX")},
        {"SetDefendCoordinate", Coordinate(own, false, "defencePositionX")},
        {"SetOpponentAttackCoordinate", Coordinate(opponent, true, "attackPositionX")},
        {"SetAttackPosition", Action<SetAttackPosition>(std::cref(own))},
        {"SetOpponentAttackPosition", Action<SetAttackPosition>(std::cref(opponent))},
        {"SetDefendPosition", Action<SetDefendPosition>(std::cref(own))},
        {"SetOpponentDefendPosition", Action<SetDefendPosition>(std::cref(opponent))},
        {"attackLineComparison",
            {true,
                [](const nlohmann::json& settings) {
                    return std::make_unique<attackLineComparison>(
                        OperationSetting(settings), Setting<int>(settings, "int2"));
                }}},
        {"IntIn",
            {true,
                [](const nlohmann::json& settings) {
                    return std::make_unique<IntIn>(
                        Setting<std::string>(settings, "variable"), IntList(settings, "values"));
                }}},
        {"MoveToDestination", Action<MoveToDestination>()},
    };
    return types;
}

} // namespace tarnix
