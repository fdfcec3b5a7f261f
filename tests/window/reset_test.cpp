#include <cmath>
#include <numbers>
#include "content/CarModel.h"
#include "harness/GameWindow.h"
#include "physics/DriveValues.h"
#include "physics/PhysicsWorld.h"
#include "platform/keys.h"

namespace {

using platform::Key;
using CarResetTest = GameWindow;

// The speed value comes from the chase camera's motion between frames. A reset or a switch
// of view moves the eye without the car driving it there; read as speed, that jump turned the
// steering limit negative (full left lock became a wild right turn) and made the roll forces
// throw the car about until its position was no longer a number.
TEST_F(CarResetTest, AViewSwitchOrAResetIsNotReadAsSpeed)
{
    platform::injectKey(Key::W, true);
    runFrames(90);
    const float driving = game->carModel->speed;
    ASSERT_GT(driving, 0.3f) << "the car did not get going";
    press(Key::X);  // the eye jumps from behind the car into it
    runFrames(1);
    EXPECT_LT(game->carModel->speed, driving * 1.5f);
    press(Key::X);
    runFrames(1);
    EXPECT_LT(game->carModel->speed, driving * 1.5f);

    platform::injectKey(Key::W, false);
    platform::injectKey(Key::A, true);  // full left lock through the reset
    press(Key::R);
    runFrames(1);
    EXPECT_EQ(game->carModel->speed, 0.0f);
    runFrames(45);
    platform::injectKey(Key::A, false);
    EXPECT_GE(steerAngle, 0.0f);
    EXPECT_LE(steerAngle, std::numbers::pi_v<float> / 6.0f);
    const physics::Pose pose = game->physics->chassis->pose();
    EXPECT_GT(pose.rotation.m[1][1], 0.95f) << "the car is not upright after the reset";
    const Vector4 start = game->checkpoints.positionAt(0);
    EXPECT_LT(std::hypot(pose.position.x - start.x, pose.position.z - start.z), 3.0f);
}

}  // namespace
