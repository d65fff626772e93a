/*
 * Runs the whole simulation with 22 figures and checks that they reach their markers, keep apart,
 * come to rest and stay there, and that the drawn body parts follow them. A test chooses a shape,
 * which gives each figure a marker to run to, and then steps at a sixtieth of a second until the
 * plan reports that all have settled. Places are percentages of the pitch in each side's own
 * frame, while figures and markers are compared in world positions.
 */
#include "game_plan/GamePlanSimulation.h"
#include "game_plan/internal/FigureParts.h"
#include "platform/FrameLoop.h"

#include <gmock/gmock.h>

#include <random>

namespace tarnix {
namespace {

/// A 4-4-2 on both sides, stepped at 60 frames a second.
class GamePlanSimulationTest : public testing::Test {
protected:
    GamePlanSimulationTest()
    {
        // Position, playing style and place.
        const std::array<std::tuple<int, int, float, float>, teamSize> lineup
            = {{{0, 17, 2, 50}, {1, 10, 12, 38}, {1, 0, 12, 62}, {2, 11, 14, 12}, {3, 12, 14, 88}, {5, 7, 27, 38},
                {5, 8, 27, 62}, {6, 0, 30, 12}, {7, 0, 30, 88}, {12, 1, 44, 40}, {12, 22, 44, 60}}};
        SquadStarters squad;
        QList<QPointF> opposition;
        for (int i = 0; i < teamSize; ++i) {
            const auto [position, style, x, y] = lineup[i];
            squad.starters[i] = {position, style, "", QPointF(x, y)};
            plan.field.Team(Side::Own)[i].tree->Variables().Set("playingStyleInt", style);
            // Prepending turns the order round, so the opponent's keeper, i = 0, ends at index 10.
            // The tree variables have to use the same teamSize − 1 − i, or a figure would play one
            // slot's position from another slot's place.
            opposition.prepend(QPointF(x, y));
            // The opposition comes slot 11 first.
            plan.field.Team(Side::Opponent)[teamSize - 1 - i].tree->Variables().Set("positionInt", position);
            plan.field.Team(Side::Own)[i].tree->Variables().Set("positionInt", position);
        }
        plan.pitchCoordinatesScript.SetAllNeutralPositions(squad);
        plan.pitchCoordinatesScript.SetAllOpponentNeutralPositions(opposition);
        plan.gamePlanCoachController.SetManagerTactics(5, 5, 5);
        plan.gamePlanCoachController.SetOpponentManagerTactics(5, 5, 5);
        // Comes after both sides' tactics are set, as this call is the one handed the globals that
        // the trees share.
        plan.gamePlanCoachController.SetGlobalManagerTactics(plan.field.Globals());
    }

    /// Steps until all stands still; every step checks that no two figures overlap.
    void RunUntilSettled(float seconds = 30)
    {
        // The test for rest comes before the first step, so nothing runs if the plan is already
        // settled. The default of 30 seconds allows 1800 steps.
        for (int step = 0; step < int(seconds * 60) && !plan.Settled(); ++step) {
            plan.Step(1.0F / 60);
            // The minimum is kept in the fixture and carries over from call to call, so one check
            // at the end of a test covers all its runs.
            closest = std::min(closest, ClosestPair());
        }
        ASSERT_TRUE(plan.Settled());
    }
    float ClosestPair() const
    {
        std::vector<QVector3D> all;
        for (const Side side : {Side::Own, Side::Opponent}) {
            for (const GamePlanFigure& figure : plan.field.Team(side)) {
                all.push_back(figure.Position());
            }
        }
        float closest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Starting at i + 1 takes each pair once and never a figure with itself: 22 figures
            // make 231 pairs.
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                closest = std::min(closest, all[i].distanceToPoint(all[j]));
            }
        }
        return closest;
    }
    /// The largest distance of a side's figures from the markers that they were sent to.
    float FarthestFromMarker(Side side, Marker GamePlanFigure::*marker) const
    {
        float farthest = 0;
        for (const GamePlanFigure& figure : plan.field.Team(side)) {
            const QVector3D to = (figure.*marker).position;
            // Measured on the ground, in x and z; a difference in height does not count.
            farthest = std::max(
                farthest, QVector2D(figure.Position().x() - to.x(), figure.Position().z() - to.z()).length());
        }
        return farthest;
    }
    // Depth in percent from our goal line.
    float OwnX(const GamePlanFigure& figure) const { return plan.field.Pitch().GetCoordinates(figure.Position()).x(); }

    FrameLoop loop {FrameLoop::FrozenClock()};
    const GamePlanSimulation::Trees trees = GamePlanSimulation::LoadShippedTrees();
    GamePlanSimulation plan {loop, trees};
    float closest = std::numeric_limits<float>::max();
};

TEST_F(GamePlanSimulationTest, FiguresRunToTheirMarkersInEachShapeWithoutOverlapping)
{
    plan.tacticsAttackDefence.Neutral();
    RunUntilSettled();
    EXPECT_LT(FarthestFromMarker(Side::Own, &GamePlanFigure::neutral), 0.3);
    EXPECT_LT(FarthestFromMarker(Side::Opponent, &GamePlanFigure::neutral), 0.3);

    // Choosing a shape must unsettle the plan at once, or the next run would end before its first
    // step and the figures would still stand at their old markers.
    plan.tacticsAttackDefence.Defend();
    RunUntilSettled();
    // The sides always take opposite shapes, so while ours is measured against the defend markers,
    // the opponent's is measured against his attack markers.
    EXPECT_LT(FarthestFromMarker(Side::Own, &GamePlanFigure::defend), 0.3);
    EXPECT_LT(FarthestFromMarker(Side::Opponent, &GamePlanFigure::attack), 0.3);
    // The opponent presses up: his front line stands deeper in our half than before.
    EXPECT_GT(plan.field.Globals().Get<int>("opponentAttackLine"), 44);

    // The front slots stand at 44 in the neutral shape, so a line above 44 shows that a side has
    // moved up. The keeper's limit turns metres into percent: on a pitch of 105 m one percent is
    // 1.05 m, so 16.5 m is about 15.7.
    plan.tacticsAttackDefence.Attack();
    RunUntilSettled();
    EXPECT_LT(FarthestFromMarker(Side::Own, &GamePlanFigure::attack), 0.3);
    EXPECT_LT(FarthestFromMarker(Side::Opponent, &GamePlanFigure::defend), 0.3);
    // The keeper stays in his area, 16.5 m from his goal line.
    EXPECT_LT(OwnX(plan.field.Team(Side::Own)[0]), 16.5 / 1.05);
    EXPECT_GT(plan.field.Globals().Get<int>("attackLine"), 44);

    // Two figures touch at twice the radius; a tenth of that is allowed for pressing together
    // while they run.
    EXPECT_GT(closest, 2 * PitchCrowd::radius * 0.9);
    EXPECT_EQ(plan.field.Globals().Get<int>("currentOffsideLine"), plan.lines.offsideLine);
}

TEST_F(GamePlanSimulationTest, ASettledPitchStaysAsItIs)
{
    plan.tacticsAttackDefence.Defend();
    RunUntilSettled();
    std::vector<QVector3D> before;
    for (const GamePlanFigure& figure : plan.field.Team(Side::Own)) {
        before.push_back(figure.Position());
    }
    for (int step = 0; step < 60; ++step) {
        plan.Step(1.0F / 60);
    }
    EXPECT_TRUE(plan.Settled());
    for (int i = 0; i < teamSize; ++i) {
        // Compared exactly: a settled figure may not drift at all during a second of further
        // steps.
        EXPECT_EQ(plan.field.Team(Side::Own)[i].Position(), before[i]);
        EXPECT_FALSE(plan.field.Team(Side::Own)[i].IsRunning());
    }
}

TEST(GamePlanSimulation, AnyShapeComesToRestThoughMarkersCrowdTogether)
{
    // Random places put markers on top of each other, where only one figure can stand.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> depth(8, 48);
    std::uniform_real_distribution<float> across(5, 95);
    std::uniform_int_distribution<int> position(1, 12);
    std::uniform_int_distribution<int> style(0, 22);
    // The seed is fixed and the generator runs on through the trials, so each trial has other
    // places but every run of the test has the same ones.
    for (int trial = 0; trial < 8; ++trial) {
        FrameLoop loop(FrameLoop::FrozenClock());
        const GamePlanSimulation::Trees trees = GamePlanSimulation::LoadShippedTrees();
        GamePlanSimulation plan(loop, trees);
        SquadStarters squad;
        QList<QPointF> opposition;
        for (int i = 0; i < teamSize; ++i) {
            // The keeper keeps position 0 at 2,50; the other ten get random positions and places,
            // with depths that stay inside their own half.
            squad.starters[i] = {i == 0 ? 0 : position(random), style(random), "",
                i == 0 ? QPointF(2, 50) : QPointF(depth(random), across(random))};
            BehaviourVariables& own = plan.field.Team(Side::Own)[i].tree->Variables();
            own.Set("positionInt", squad.starters[i].positionInt);
            own.Set("playingStyleInt", squad.starters[i].playingStyle);
            opposition.prepend(i == 0 ? QPointF(2, 50) : QPointF(depth(random), across(random)));
            plan.field.Team(Side::Opponent)[teamSize - 1 - i].tree->Variables().Set(
                "positionInt", i == 0 ? 0 : position(random));
        }
        plan.pitchCoordinatesScript.SetAllNeutralPositions(squad);
        plan.pitchCoordinatesScript.SetAllOpponentNeutralPositions(opposition);
        // The shapes follow one another in the same plan, so each run starts from where the last
        // one ended.
        for (const auto shape :
            {&TacticsAttackDefence::Defend, &TacticsAttackDefence::Attack, &TacticsAttackDefence::Neutral}) {
            (plan.tacticsAttackDefence.*shape)();
            for (int step = 0; step < 60 * 30 && !plan.Settled(); ++step) {
                plan.Step(1.0F / 60);
                // Half a second into the run the frozen clock moves on by 300 ms. That is the wait
                // after which a side's default line is measured, so the measuring falls while
                // figures are still running.
                if (step == 30) {
                    loop.Skip(std::chrono::milliseconds(300));
                }
            }
            EXPECT_TRUE(plan.Settled()) << "trial " << trial;
        }
    }
}

// Each part of the 22 figures stands on its figure in its side's colour: the torso over the feet, and the legs of a
// running figure swinging opposite ways through the run cycle, while a standing figure's hang straight.
TEST_F(GamePlanSimulationTest, TheFiguresPartsStandOnTheirFiguresAndRunningLegsSwingApart)
{
    // Holds what is drawn. Each part is read through a new FigureParts over these figures, so its
    // copies show the state at the moment of the call and must be taken after the last Update.
    GamePlanFigures figures;
    const auto parts = [&figures](FigureParts::Part part) {
        FigureParts drawn;
        drawn.SetFigures(&figures);
        drawn.setProperty("part", part);
        drawn.setProperty("ownColour", QColor(Qt::yellow));
        drawn.setProperty("opponentColour", QColor(Qt::blue));
        return drawn.Copies();
    };
    plan.tacticsAttackDefence.Neutral();
    RunUntilSettled();
    plan.tacticsAttackDefence.Attack();
    // A third of a second after leaving a settled shape, figures are still on their way. Update
    // gets the same time as Step, so the run cycle keeps pace with the movement.
    for (int step = 0; step < 20; ++step) {
        plan.Step(1.0F / 60);
        figures.Update(plan.field, 1.0F / 60);
    }
    const std::vector<FigureParts::Copy> torsos = parts(FigureParts::Torso);
    const std::vector<FigureParts::Copy> legs = parts(FigureParts::Legs);
    ASSERT_EQ(torsos.size(), 2U * teamSize);
    ASSERT_EQ(legs.size(), 4U * teamSize);
    ASSERT_EQ(parts(FigureParts::Dot).size(), 2U * teamSize);
    int running = 0;
    // Indices 0 to 10 are our figures and 11 to 21 the opponent's; figure i has its legs at 2i and
    // 2i + 1.
    for (int index = 0; index < 2 * teamSize; ++index) {
        const GamePlanFigures::Shown& figure = figures.At(index);
        EXPECT_LT(
            (torsos[index].position - QVector3D(figure.x, 1.25F * FigureParts::figureScale, figure.z)).length(), 1e-4);
        EXPECT_EQ(torsos[index].colour, index < teamSize ? QColor(Qt::yellow) : QColor(Qt::blue));
        // Turning the upright vector shows the swing. Legs swung by a and −a keep the same height,
        // cos a, but point 2 sin a apart; a leg that hangs straight keeps a height of 1.
        const QVector3D right = legs[2 * index].rotation.rotatedVector({0, 1, 0});
        const QVector3D left = legs[2 * index + 1].rotation.rotatedVector({0, 1, 0});
        // A running figure whose legs are just passing each other is left out, as they hardly
        // differ at that moment.
        if (figure.running && std::abs(figures.LegAngle(index)) > 1) {
            ++running;
            EXPECT_GT((right - left).length(), 0.02F) << index;
            EXPECT_NEAR(right.y(), left.y(), 1e-4) << "both swing as far";
        } else if (!figure.running) {
            EXPECT_NEAR(right.y(), 1, 1e-4) << index;
            EXPECT_NEAR(left.y(), 1, 1e-4) << index;
        }
    }
    // Without this the loop would also pass if no figure had been caught running.
    EXPECT_GT(running, 0);
}

} // namespace
} // namespace tarnix
