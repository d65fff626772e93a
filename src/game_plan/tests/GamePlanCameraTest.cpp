#include "game_plan/CameraManager.h"
#include "game_plan/StadiumController.h"
#include "platform/FrameLoop.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class GamePlanCameraTest : public testing::Test {
protected:
    void Frames(Duration duration)
    {
        for (Duration passed {}; passed < duration; passed += 16ms) {
            loop.Skip(16ms);
            loop.RunFrame();
            camera.Step(0.016F, {-10, 0, 0}, {10, 0, 0});
        }
    }

    FrameLoop loop {FrameLoop::FrozenClock()};
    CameraManager camera {loop};
};

TEST_F(GamePlanCameraTest, TheSideViewNarrowsAsTheRigTurnsAway)
{
    const std::pair<float, float> cases[]
        = {{0, 90}, {5, 82.5F}, {355, 82.5F}, {-5, 82.5F}, {10, 75}, {180, 75}, {350, 75}};
    for (const auto& [yaw, fieldOfView] : cases) {
        EXPECT_FLOAT_EQ(CameraManager::SideViewFieldOfView(yaw), fieldOfView) << yaw;
    }
}

TEST_F(GamePlanCameraTest, ASecondSwitchDuringAMoveReversesItAndTouchComesBackAtItsEnd)
{
    const CameraManager::Pose above = camera.TopDownAnchor();
    camera.CameraToggle();
    EXPECT_TRUE(camera.SideViewCamSelected());
    EXPECT_FALSE(camera.TouchControls());
    Frames(300ms);
    EXPECT_TRUE(camera.IsMoving());
    camera.CameraToggle();
    EXPECT_TRUE(camera.TopDownCamSelected());
    Frames(1900ms);
    EXPECT_TRUE(camera.IsMoving());
    EXPECT_FALSE(camera.TouchControls());
    Frames(200ms);
    EXPECT_FALSE(camera.IsMoving());
    EXPECT_TRUE(camera.TouchControls());
    EXPECT_LT((camera.Position() - above.position).length(), 0.5);

    camera.CameraToggle();
    Frames(2100ms);
    EXPECT_FALSE(camera.TouchControls());
    EXPECT_LT((camera.Position() - camera.SideViewAnchor().position).length(), 0.5);
    // From the side, touch neither pans nor zooms.
    const QVector3D side = camera.Position();
    camera.Pan(0.2F, 0.2F);
    camera.Zoom(2);
    EXPECT_EQ(camera.Position(), side);
}

// A box counts as out of view only where it lies wholly beyond one edge of the view or behind the camera: from above
// the pitch is seen and the stands' upper tiers far outside it are not; from the side the far tiers are.
TEST_F(GamePlanCameraTest, SeesWhatLiesInTheViewAndNothingBeyondItsEdges)
{
    camera.SetViewShape(412, 690);
    const auto box = [](QVector3D middle, float half) {
        return std::pair(middle - QVector3D(half, half, half), middle + QVector3D(half, half, half));
    };
    const std::tuple<QVector3D, float, bool> above[] = {
        {{0, 0, 0}, 1, true},
        {{50, 0, 30}, 1, true},
        {{0, 20, 53}, 1, false},
        {{72, 20, 0}, 1, false},
        {{0, 200, 0}, 1, false},
        // Reaching over the view from one side to the other, with every corner outside it.
        {{0, 0, 0}, 300, true},
    };
    for (const auto& [middle, half, seen] : above) {
        const auto [low, high] = box(middle, half);
        EXPECT_EQ(camera.Sees(low, high), seen) << middle.x() << " " << middle.y() << " " << middle.z();
    }
    camera.CameraToggle();
    Frames(2100ms);
    // From behind the own goal, the shell behind the other.
    const auto [low, high] = box({72, 20, 0}, 1);
    EXPECT_TRUE(camera.Sees(low, high));
}

// From the side, a view higher than wide looks up the pitch from behind the own goal, a wider one across it from the
// touchline; either way the whole pitch, corner to corner, stays in view.
TEST_F(GamePlanCameraTest, TheSideViewLooksUpATallViewAndAcrossAWideOneWithTheWholePitchInIt)
{
    const std::tuple<float, float, bool> shapes[]
        = {{360, 436, true}, {412, 690, true}, {592, 356, false}, {1280, 664, false}};
    camera.CameraToggle();
    for (const auto& [width, height, endOn] : shapes) {
        camera.SetViewShape(width, height);
        Frames(2100ms);
        const QVector3D at = camera.Position();
        if (endOn) {
            EXPECT_LT(at.x(), -105 / 2.0F) << width << "x" << height;
            EXPECT_NEAR(at.z(), 0, 0.5) << width << "x" << height;
        } else {
            EXPECT_GT(at.z(), 67.2F / 2) << width << "x" << height;
            EXPECT_NEAR(at.x(), 0, 0.5) << width << "x" << height;
        }
        for (const float end : {-52.0F, 52.0F}) {
            for (const float side : {-33.0F, 33.0F}) {
                const QVector3D corner(end, 0, side);
                EXPECT_TRUE(camera.Sees(corner, corner + QVector3D(0.5F, 3, 0.5F)))
                    << width << "x" << height << " corner " << end << " " << side;
            }
        }
    }
}

TEST(StadiumController, TheGamePlanDressesTheStadiumThePackOpenerLeft)
{
    StadiumController stadium;
    QSignalSpy hidden(&stadium, &StadiumController::packOpenerHideWanted);
    stadium.PackOpenerMode();
    EXPECT_TRUE(stadium.Stadium());
    EXPECT_TRUE(stadium.PackOpener());
    stadium.GamePlanMode();
    EXPECT_TRUE(stadium.Stadium());
    EXPECT_TRUE(stadium.GamePlan());
    EXPECT_FALSE(stadium.PackOpener());
    EXPECT_EQ(hidden.count(), 1);
}

} // namespace
} // namespace tarnix
