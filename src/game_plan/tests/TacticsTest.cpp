#include "game_plan/TacticsManager.h"
#include "platform/FrameLoop.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

TEST(TacticsPositions, OffsetsFollowPositionStyleAndMentality)
{
    constexpr int none = 0;
    struct Case {
        int position, style, mentality;
        QPointF offset;
    };
    const Case cases[] = {
        {0, none, 4, {0, 0}},
        {1, extraFrontman, 4, {1, 75}},
        {1, offensiveWingback, 4, {1, 20}},
        {1, none, 0, {1, 0}},
        {2, offensiveWingback, 1, {1, 45}},
        {3, defensiveFullBack, 3, {1, 18}},
        {2, fullBackFinisher, 0, {0, 0}},
        {2, fullBackFinisher, 1, {10, 45}},
        {2, fullBackFinisher, 4, {17, 75}},
        {3, fullBackFinisher, 2, {-15, 65}},
        {3, none, 4, {1, 20}},
        {4, extraFrontman, 0, {1, 10}},
        {12, none, 4, {1, 10}},
        // Outside the tables: the test offsets, (height, width).
        {13, none, 2, {7, 3}},
        {-1, none, 2, {7, 3}},
        {1, none, 5, {7, 3}},
        {8, none, 5, {1, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TacticsPositions::AttackOffset(c.position, c.style, c.mentality, 3, 7), c.offset)
            << c.position << " " << c.style << " " << c.mentality;
    }
    EXPECT_EQ(TacticsPositions::DefendOffset(0, 3, 7), QPointF(0, 0));
    EXPECT_EQ(TacticsPositions::DefendOffset(7, 3, 7), QPointF(1, -10));
    EXPECT_EQ(TacticsPositions::DefendOffset(13, 3, 7), QPointF(7, 3));

    // Across by the height unit, forward by the width unit.
    TacticsPositions positions;
    positions.mapWidth = 200;
    positions.mapHeight = 100;
    EXPECT_EQ(positions.SetAttackPos({10, 20, 5}, 2, fullBackFinisher, 0, 0), QVector3D(10 + 15, 20 + 130, 5));
}

class TacticsTest : public testing::Test {
protected:
    TacticsTest()
    {
        SquadStarters squad;
        const int positions[] = {0, 1, 1, 2, 3, 5, 5, 6, 7, 12, 12};
        for (int i = 0; i < 11; ++i) {
            squad.starters[i] = {positions[i], i == 1 ? extraFrontman : 0, "", QPointF(5 + 3 * i, 10 + 8 * i)};
        }
        tactics.SetSquad(squad);
        tactics.EnableTacticsMode();
    }
    QVector3D At(int figure) { return tactics.Figures()->At(figure).at; }
    void RunUntilStill()
    {
        for (int frame = 0; frame < 600 && tactics.IsMoving(); ++frame) {
            loop.Skip(16ms);
            loop.RunFrame();
        }
        ASSERT_FALSE(tactics.IsMoving());
    }

    FrameLoop loop {FrameLoop::FrozenClock()};
    bool opponent = true;
    TacticsManager tactics {loop, [this] { return opponent; }};
};

TEST_F(TacticsTest, FiguresRunToTheirSpotsAndAMentalityWaitsForTheNextAttack)
{
    const QVector3D keeper = At(0);
    const QVector3D frontman = At(1);
    tactics.teamMentalityToggleChange(4);
    tactics.ShowAttackTactics();
    RunUntilStill();
    EXPECT_EQ(At(0), keeper);
    const float unitWidth = tactics.MapWidth() / 100;
    const float unitHeight = tactics.MapHeight() / 100;
    EXPECT_EQ(At(1), frontman + QVector3D(unitHeight, 75 * unitWidth, 0));

    tactics.teamMentalityToggleChange(0);
    loop.Skip(1s);
    loop.RunFrame();
    EXPECT_EQ(At(1), frontman + QVector3D(unitHeight, 75 * unitWidth, 0));
    tactics.ShowAttackTactics();
    RunUntilStill();
    EXPECT_EQ(At(1), frontman + QVector3D(unitHeight, 0, 0));

    // Defend while they still run: they turn at once.
    tactics.ReturnPlayersToNeutralPositions();
    RunUntilStill();
    tactics.ShowAttackTactics();
    loop.Skip(16ms);
    loop.RunFrame();
    const float reached = At(9).y();
    EXPECT_GT(reached, frontman.y());
    tactics.ShowDefendingTactics();
    loop.Skip(16ms);
    loop.RunFrame();
    EXPECT_LT(At(9).y(), reached);
    RunUntilStill();
    EXPECT_EQ(At(0), keeper);
}

TEST_F(TacticsTest, ANewLabelLeavesARunningFigureOnItsWayAndANewPlaceSendsItBack)
{
    SquadStarters squad;
    for (int i = 0; i < 11; ++i) {
        squad.starters[i] = {tactics.Figures()->At(i).position, i == 1 ? extraFrontman : 0, "", {}};
        squad.starters[i].location = QPointF(5 + 3 * i, 10 + 8 * i);
    }
    const QVector3D neutral = At(9);
    tactics.ShowAttackTactics();
    loop.Skip(16ms);
    loop.RunFrame();
    squad.starters[9].label = "Nine <font color='red'><b>80</b></font>";
    tactics.SetSquad(squad);
    EXPECT_EQ(tactics.Figures()->At(9).label, squad.starters[9].label);
    EXPECT_TRUE(tactics.IsMoving());
    RunUntilStill();
    EXPECT_GT(At(9).y(), neutral.y());

    // A new place: the figure stands at once on its spot of the shape shown, at the mentality of that attack, though
    // the mentality has changed since.
    // The extra frontman, a centre back, steps forward by 10 at mentality 2 and not at all at 0.
    squad.starters[1].location = QPointF(20, 50);
    tactics.teamMentalityToggleChange(0);
    tactics.SetSquad(squad);
    const QVector3D placed(50 * tactics.MapWidth() / 100, 20 * tactics.MapHeight() / 50, 0);
    EXPECT_EQ(At(1), placed + QVector3D(tactics.MapHeight() / 100, 10 * tactics.MapWidth() / 100, 0));
    EXPECT_FALSE(tactics.IsMoving());

    tactics.ReturnPlayersToNeutralPositions();
    RunUntilStill();
    squad.starters[1].location = QPointF(30, 40);
    tactics.SetSquad(squad);
    EXPECT_EQ(At(1), QVector3D(40 * tactics.MapWidth() / 100, 30 * tactics.MapHeight() / 50, 0));
}

TEST_F(TacticsTest, TheShapeIsThatOfTheLastButtonPressed)
{
    using Shape = TacticsManager::Shape;
    EXPECT_EQ(tactics.CurrentShape(), Shape::neutral);
    int changes = 0;
    QObject::connect(&tactics, &TacticsManager::shapeChanged, [&] { ++changes; });
    tactics.ShowDefendingTactics();
    EXPECT_EQ(tactics.CurrentShape(), Shape::defend);
    tactics.ShowDefendingTactics();
    tactics.ShowAttackTactics();
    EXPECT_EQ(tactics.CurrentShape(), Shape::attack);
    tactics.ReturnPlayersToNeutralPositions();
    EXPECT_EQ(tactics.CurrentShape(), Shape::neutral);
    EXPECT_EQ(changes, 3);
}

TEST_F(TacticsTest, WithoutAnOpponentTheViewFramesTheOwnTeamAndFollowsItForward)
{
    const QRectF whole = tactics.Framed();
    EXPECT_NEAR(whole.center().x(), tactics.MapWidth() / 2, 1e-4);
    EXPECT_NEAR(whole.center().y(), tactics.MapHeight(), 1e-4);
    EXPECT_GT(whole.height(), 2 * tactics.MapHeight());

    tactics.DisableTacticsMode();
    opponent = false;
    tactics.EnableTacticsMode();
    // From behind the own goal to past the centre spot, which the furthest figure has not reached.
    const QRectF own = tactics.Framed();
    EXPECT_EQ(own.top(), whole.top());
    EXPECT_EQ(own.left(), whole.left());
    EXPECT_EQ(own.width(), whole.width());
    const float nameRoom = float(own.bottom()) - tactics.MapHeight();
    EXPECT_GT(nameRoom, 0);
    EXPECT_LT(own.bottom(), whole.bottom());

    int changes = 0;
    QObject::connect(&tactics, &TacticsManager::framedChanged, [&] { ++changes; });
    tactics.teamMentalityToggleChange(4);
    tactics.ShowAttackTactics();
    RunUntilStill();
    // The extra frontman runs past the centre spot, and the frame goes on with him.
    ASSERT_GT(At(1).y(), tactics.MapHeight());
    EXPECT_FLOAT_EQ(float(tactics.Framed().bottom()), At(1).y() + nameRoom);
    EXPECT_GT(changes, 1);

    tactics.OppositionFormation1();
    EXPECT_EQ(tactics.Framed(), whole);
}

TEST(TacticsView, ShowsTheFramedPartAndSparesItsRoomBeyondTheFarEnd)
{
    const QRectF framed(0, 0, 10, 20);
    struct Case {
        qreal lengthPerBreadth;
        float mapHeight;
        QRectF shown;
    };
    const Case cases[] = {
        {2, 30, framed},
        // Breadth to spare: the frame stands in its middle.
        {1, 30, {-5, 0, 20, 20}},
        // Length to spare: beyond the far end, up to a view centred on the pitch.
        {4, 30, {0, 0, 10, 40}},
        {4, 15, {0, -5, 10, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownPart(framed, c.lengthPerBreadth, c.mapHeight), c.shown)
            << c.lengthPerBreadth << " " << c.mapHeight;
    }
}

TEST(TacticsView, TheCameraKeepsTheShownPartInViewHoweverThePitchTurns)
{
    // Seen through 90 degrees up the view, a part 10 across and 20 long.
    const QRectF shown(30, 40, 10, 20);
    struct Case {
        QVector3D rotation;
        bool lying;
        qreal aspect;
        QVector3D camera;
    };
    const Case cases[] = {
        {{}, false, 0.5, {0, 0, 10}},
        {{}, true, 2, {0, 0, 5}},
        // Tilted upright, the near end 10 towards the camera, which stands back till its breadth fits.
        {{90, 0, 0}, false, 0.5, {0, 0, 20}},
        // Turned a quarter, its length across the view.
        {{0, 0, 90}, false, 2, {0, 0, 5}},
        // Turned an eighth on a square view, its corners at 15 from its centre.
        {{0, 0, 45}, false, 1, {0, 0, float(15 / std::sqrt(2.0))}},
    };
    for (const Case& c : cases) {
        const QVector3D camera = TacticsCamera(shown, c.rotation, c.lying, c.aspect, 90);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(camera[i], c.camera[i], 1e-4) << c.rotation.x() << " " << c.rotation.z() << " " << c.lying;
        }
    }
}

TEST_F(TacticsTest, AnOpponentStandsInTheOtherHalfAsTheOwnTeamWouldTurnedRound)
{
    // His keeper by the far goal, his left back on the own right, his striker at the centre spot.
    const float width = tactics.MapWidth();
    const float half = tactics.MapHeight();
    EXPECT_EQ(tactics.OpponentAt({4, 50}), QPointF(width / 2, half * (2 - 4.0 / 50)));
    EXPECT_EQ(tactics.OpponentAt({20, 0}), QPointF(width, half * (2 - 20.0 / 50)));
    EXPECT_EQ(tactics.OpponentAt({50, 50}), QPointF(width / 2, half));
}

TEST_F(TacticsTest, OneFingerTiltsWithinZeroTo100AndTheAnglesCarryOver)
{
    tactics.RotatePitch(0, 75);
    EXPECT_EQ(tactics.PitchRotation().x(), 75);
    tactics.RotatePitch(0, 50);
    EXPECT_EQ(tactics.PitchRotation().x(), 100);
    tactics.RotatePitch(10, -400);
    EXPECT_EQ(tactics.PitchRotation(), QVector3D(0, 0, 10));

    tactics.DisableTacticsMode();
    EXPECT_EQ(tactics.PitchRotation(), QVector3D());
    tactics.RotatePitch(0, 40);
    EXPECT_EQ(tactics.PitchRotation(), QVector3D());
    tactics.EnableTacticsMode();
    EXPECT_EQ(tactics.PitchRotation(), QVector3D());
    tactics.RotatePitch(0, 20);
    EXPECT_EQ(tactics.PitchRotation(), QVector3D(20, 0, 10));
}

} // namespace
} // namespace tarnix
