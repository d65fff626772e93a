#include "app/Scene.h"
#include "views/OfflineScene.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

class StartTest : public testing::Test, protected OfflineScene { };

// My Team waits for the window's first frame; it must still open then, with the tables that its queries read.
TEST_F(StartTest, OpensMyTeamOnceTheWindowHasShownItsFirstFrame)
{
    Services services(options);
    Scene scene(services, options);
    DatabaseManager& myTeam = scene.data.Databases().myTeam;
    ASSERT_TRUE(QTest::qWaitFor([&] { return myTeam.IsOpen(); }, 20'000));
    EXPECT_FALSE(scene.lists.MyTeam().CheckIfPlayerAlreadyInDatabase(107189));
    EXPECT_FALSE(scene.lists.MyTeam().CheckIfManagerAlreadyInDatabase(1));
}

} // namespace
} // namespace tarnix
