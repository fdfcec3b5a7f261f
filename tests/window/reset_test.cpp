// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>
#include "harness/GameWindow.h"
#include "platform/keys.h"

namespace {

using platform::Key;
using CarResetTest = GameWindow;

// A reset moves the car without it driving there. Once that jump was read as speed: it
// turned the steering limit negative (full left lock became a wild right turn) and made the
// roll forces throw the car about until its position was no longer a number.
TEST_F(CarResetTest, AResetWithFullLockLeavesTheCarStillAndUprightOnTheStart)
{
    platform::injectKey(Key::W, true);
    runFrames(90);
    ASSERT_GT(app->race.sim->speed(), 0.3f) << "the car did not get going";
    platform::injectKey(Key::W, false);
    platform::injectKey(Key::A, true);  // full left lock through the reset
    press(Key::R);
    runFrames(1);
    EXPECT_EQ(app->race.sim->speed(), 0.0f);
    runFrames(45);
    platform::injectKey(Key::A, false);
    const float steering = app->race.sim->drive().steerAngle;
    EXPECT_GE(steering, 0.0f);
    EXPECT_LE(steering, std::numbers::pi_v<float> / 6.0f);
    const physics::Pose pose = app->race.sim->physics().chassis->pose();
    EXPECT_GT(pose.rotation.m[1][1], 0.95f) << "the car is not upright after the reset";
    const Vector4 start = app->race.sim->course().positionAt(0);
    EXPECT_LT(std::hypot(pose.position.x - start.x, pose.position.z - start.z), 3.0f);
}

}  // namespace
