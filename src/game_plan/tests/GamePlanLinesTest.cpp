/*
 * Checks how pitch percentages map to grid nodes, and how the defence, offside and attack lines
 * follow from where the two sides stand. The fixture writes markers into the field, steps the
 * simulation until the figures have run to them, and then reads the lines from the field's
 * globals. The loop's clock is frozen, so delayed work comes due when a test skips time.
 */
#include "game_plan/GamePlanSimulation.h"
#include "platform/FrameLoop.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

struct Node {
    int column;
    int row;
};

// Splits a row-major index: in a grid 80 wide, index 3999 is column 79 of row 49, as 49 × 80 + 79
// = 3999.
Node NodeOf(const PitchCoordinates& pitch, QVector3D point)
{
    const int index = pitch.Grid().NearestIndex(point);
    return {index % pitch.Grid().width, index / pitch.Grid().width};
}

PitchCoordinates Grid(int width, int depth)
{
    return PitchCoordinates(PitchGrid {width, depth, 1, {}});
}

TEST(PitchCoordinates, BothFramesMapToNodesAndBack)
{
    struct Case {
        int width, depth;
        bool opponent;
        int x, y;
        Node node;
    };
    // x and y are percentages of the grid. In 80x50, own 30,20 is column 30 × 80 / 100 = 24 and
    // row 10; the opponent's frame turns both axes round, giving 80 − 24 = 56 and 50 − 10 = 40.
    // The fraction is dropped after the turn: 99 in 80x80 gives 80 − 79.2 = 0.8, so node 0. Values
    // outside the grid are held at its edge.
    const Case cases[] = {
        {100, 100, false, 30, 20, {30, 20}},
        {100, 100, true, 30, 20, {70, 80}},
        {80, 50, false, 30, 20, {24, 10}},
        {80, 50, true, 30, 20, {56, 40}},
        {80, 50, false, 99, 99, {79, 49}},
        {80, 50, false, 150, -5, {79, 0}},
        {100, 100, true, 99, 99, {1, 1}},
        {80, 80, true, 99, 99, {0, 0}},
        // One past the last column and row takes the last.
        {80, 50, true, 0, -3, {79, 49}},
    };
    for (const Case& c : cases) {
        const PitchCoordinates pitch = Grid(c.width, c.depth);
        const QVector3D point = c.opponent ? pitch.SetOpponentCoordinates(c.x, c.y) : pitch.SetCoordinates(c.x, c.y);
        const Node node = NodeOf(pitch, point);
        EXPECT_EQ(std::pair(node.column, node.row), std::pair(c.node.column, c.node.row))
            << c.width << "x" << c.depth << (c.opponent ? " opponent " : " own ") << c.x << "," << c.y;
    }

    // One node reads differently in each frame: what the opponent calls 30,20 is 70,80 to us.
    const PitchCoordinates square = Grid(100, 100);
    EXPECT_EQ(square.GetOpponentCoordinates(square.SetOpponentCoordinates(30, 20)), QVector2D(30, 20));
    EXPECT_EQ(square.GetCoordinates(square.SetOpponentCoordinates(30, 20)), QVector2D(70, 80));
    // A node reads back as its exact percentage, not the one first put in: column 79 of 80 is
    // 98.75, and from the other side 1.25. Rows grow towards negative z, so adding 30 in x and −30
    // in z leaves the grid beyond its last column and row.
    const PitchCoordinates wide = Grid(80, 50);
    EXPECT_EQ(wide.GetCoordinates(wide.Grid().NodePosition(79, 49)), QVector2D(98.75F, 98));
    EXPECT_EQ(wide.GetOpponentCoordinates(wide.Grid().NodePosition(79, 49)), QVector2D(1.25F, 2));
    EXPECT_EQ(wide.GetOpponentCoordinates(wide.Grid().NodePosition(0, 0)), QVector2D(100, 100));
    // Off the grid: the nearest node.
    EXPECT_EQ(wide.GetCoordinates(wide.Grid().NodePosition(79, 49) + QVector3D(30, 0, -30)), QVector2D(98.75F, 98));
}

class GamePlanLinesTest : public testing::Test {
protected:
    /// Puts the side's figures on the markers, with x from `depths`.
    void Stand(Side side, const std::array<int, teamSize>& depths)
    {
        // The figures are spread across the pitch from 10 to 80 in steps of 7, so equal depths do
        // not put them on one spot.
        for (int i = 0; i < teamSize; ++i) {
            GamePlanFigure& figure = plan.field.Team(side)[i];
            const QVector3D at = side == Side::Own ? Pitch().SetCoordinates(depths[i], 10 + 7 * i)
                                                   : Pitch().SetOpponentCoordinates(depths[i], 10 + 7 * i);
            // All three markers are the same, so the figure's place does not depend on the shape
            // in force.
            figure.neutral.position = figure.defend.position = figure.attack.position = at;
        }
    }
    /// Runs every figure to its marker.
    void Settle()
    {
        // At most 20 simulated seconds, so a side that never comes to rest ends in a failure and
        // not in an endless loop.
        for (int step = 0; step < 60 * 20 && !plan.Settled(); ++step) {
            plan.Step(1.0F / 60);
        }
        // A failed ASSERT leaves this helper but not the test that called it, whose own checks
        // still run.
        ASSERT_TRUE(plan.Settled());
    }
    [[nodiscard]] int Global(const char* name) { return plan.field.Globals().Get<int>(name); }
    [[nodiscard]] const PitchCoordinates& Pitch() const { return plan.field.Pitch(); }

    FrameLoop loop {FrameLoop::FrozenClock()};
    // Declared before the plan, which is constructed from it.
    const GamePlanSimulation::Trees trees = GamePlanSimulation::LoadShippedTrees();
    GamePlanSimulation plan {loop, trees};
};

TEST_F(GamePlanLinesTest, TheLinesCountTheTenOutfieldersOfEachSide)
{
    // The keeper is index 0 on our side and index 10 on the other. At 5 and 2 they are the deepest
    // of their sides, so counting either would change the offside lines of 30 and 20.
    Stand(Side::Own, {5, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    Stand(Side::Opponent, {20, 30, 35, 40, 45, 50, 55, 60, 65, 70, 2});
    Settle();
    EXPECT_EQ(Global("currentOffsideLine"), 30);
    EXPECT_EQ(Global("attackLine"), 30);
    EXPECT_EQ(Global("opponentCurrentOffsideLine"), 20);
    EXPECT_EQ(Global("opponentAttackLine"), 70);
    EXPECT_NEAR(plan.lines.OffsideLineGameobject().x(), Pitch().SetCoordinates(30, 50).x(), 1e-4);
    EXPECT_NEAR(plan.lines.OpponentsOffsideLineGameobject().x(), Pitch().SetOpponentCoordinates(20, 50).x(), 1e-4);
}

TEST_F(GamePlanLinesTest, ALineGlidesToItsDeepestFigureWithoutPassingIt)
{
    Stand(Side::Own, {5, 30, 35, 35, 35, 35, 35, 35, 35, 35, 35});
    Stand(Side::Opponent, {20, 30, 35, 40, 45, 50, 55, 60, 65, 70, 2});
    Settle();
    const float from = plan.lines.OffsideLineGameobject().x();
    const float target = Pitch().SetCoordinates(40, 50).x();
    // The line is set by hand and plan.Step is not called in the loop, so the figures cannot set
    // it back to 30 and only the glide is measured.
    plan.lines.offsideLine = 40;
    float previous = from;
    for (int step = 0; step < 60; ++step) {
        plan.lines.SetOffsideLinePosition(1.0F / 60);
        const float now = plan.lines.OffsideLineGameobject().x();
        // There is no tolerance here: a single step back or past the target fails, while after one
        // second the line has to be within 0.05 of it.
        EXPECT_GE(now, previous);
        EXPECT_LE(now, target);
        previous = now;
    }
    EXPECT_GT(previous, from);
    EXPECT_NEAR(previous, target, 0.05);
}

TEST_F(GamePlanLinesTest, EachSideMeasuresItsDefaultLineOnceAfterItFirstDefends)
{
    Stand(Side::Own, {5, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    Stand(Side::Opponent, {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 1});
    TacticsAttackDefence& modes = plan.tacticsAttackDefence;
    modes.Defend();
    // The markers move after Defend() but before its 300 ms are over. The result of 22 shows that
    // they are read when the wait ends, not when the shape is chosen.
    for (GamePlanFigure& figure : plan.field.Team(Side::Own)) {
        figure.defend.position = Pitch().SetCoordinates(22, 50);
    }
    loop.Skip(299ms);
    EXPECT_EQ(Global("defaultDefLineXPos"), 20);
    loop.Skip(1ms);
    EXPECT_EQ(Global("defaultDefLineXPos"), 22);
    // The opponent takes the opposite shape: 2 is attack while we defend, and 1 is defence while
    // we attack.
    EXPECT_EQ(plan.field.Team(Side::Opponent)[3].tree->Variables().Get<int>("modeInt"), 2);

    // With the line already measured, a second Defend() must leave it at 22 although the markers
    // now say 40.
    for (GamePlanFigure& figure : plan.field.Team(Side::Own)) {
        figure.defend.position = Pitch().SetCoordinates(40, 50);
    }
    modes.Defend();
    loop.Skip(1s);
    EXPECT_EQ(Global("defaultDefLineXPos"), 22);

    // Our attack is the first time the opponent defends, so his line is measured now, separately
    // from ours.
    modes.Attack();
    EXPECT_EQ(plan.field.Team(Side::Opponent)[3].tree->Variables().Get<int>("modeInt"), 1);
    loop.Skip(300ms);
    // The keeper, index 10 of the opposition, stands deeper but is not counted.
    EXPECT_EQ(Global("opponentDefaultDefLineXPos"), 20);

    // After the reset the next Defend() measures again and finds the 40 that was ignored before.
    modes.ResetDefaultDefenseLines();
    modes.Defend();
    loop.Skip(300ms);
    EXPECT_EQ(Global("defaultDefLineXPos"), 40);
}

TEST_F(GamePlanLinesTest, TheOpponentMeetsOurFlanksAndTheLengthsLeaveOutTheKeepers)
{
    SquadStarters squad;
    for (int i = 0; i < teamSize; ++i) {
        squad.starters[i].location = QPointF(i == 0 ? 2 : 10 + 3 * i, 10 + 8 * i);
    }
    plan.pitchCoordinatesScript.SetAllNeutralPositions(squad);
    QList<QPointF> opposition;
    // The opposition is listed from slot 11 down to the keeper, so index 0 gets x = 12 + 30 = 42
    // and the keeper comes last with x = 1.
    for (int i = teamSize - 1; i >= 0; --i) {
        opposition.append(QPointF(i == 0 ? 1 : 12 + 3 * i, 10 + 8 * i));
    }
    plan.pitchCoordinatesScript.SetAllOpponentNeutralPositions(opposition);

    // The lengths run from the second slot to the last: 10 + 3 = 13 to 10 + 30 = 40 for us, 12 + 3
    // = 15 to 42 for him. The keepers' 2 and 1 are left out.
    EXPECT_EQ(Global("defenseLineXPos"), 13);
    EXPECT_EQ(Global("attackLineXPos"), 40);
    EXPECT_EQ(Global("opponentDefenseLineXPos"), 15);
    EXPECT_EQ(Global("opponentAttackLineXPos"), 42);
    // Our slot at LocationY 90 stands on the touchline of his slot at LocationY 10.
    const auto row
        = [this](Side side, int index) { return NodeOf(Pitch(), plan.field.Team(side)[index].neutral.position).row; };
    // Index 10 is our last slot at 90 but his keeper at 10, and 100 − 10 = 90 gives the same row.
    // Index 0 meets in the same way at 10.
    EXPECT_EQ(row(Side::Own, 10), row(Side::Opponent, 10));
    EXPECT_EQ(row(Side::Own, 0), row(Side::Opponent, 0));
    EXPECT_LT(NodeOf(Pitch(), plan.field.Team(Side::Own)[10].neutral.position).column,
        NodeOf(Pitch(), plan.field.Team(Side::Opponent)[10].neutral.position).column);
}

} // namespace
} // namespace tarnix
