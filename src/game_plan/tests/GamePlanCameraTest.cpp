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
