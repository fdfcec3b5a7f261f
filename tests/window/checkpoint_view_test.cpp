// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>
#include "harness/GameWindow.h"
#include "platform/keys.h"

namespace {

using platform::Key;
class CheckpointViewTest : public GameWindow {
protected:
    // The race times of the first two checkpoints after the start line reached at full
    // throttle from the start, W held through the game's own input; frames of six steps.
    std::vector<int> fullThrottleTimes()
    {
        frameTicks = ticksPerSecond / 10;
        platform::injectKey(Key::W, true);
        for (int frame = 0; frame < 200 && app->race.sim->race().checkpointMs.size() < 2; ++frame) runFrames(1);
        platform::injectKey(Key::W, false);
        return app->race.sim->race().checkpointMs;
    }
};

// The checkpoints are crossed by the car, not by the camera: the same drive in the chase view
// and from the driver's seat (a new race started with Return, as a player would) passes each at
// the same time to the millisecond. The chase eye, 8 units behind the car, once crossed a
// tenth of a second later at top speed.
TEST_F(CheckpointViewTest, TheSameDriveInTheChaseViewAndTheDriversSeatPassesEachCheckpointAtTheSameTime)
{
    const std::vector<int> chase = fullThrottleTimes();
    ASSERT_FALSE(chase.empty()) << "no checkpoint after the start line was reached";
    press(Key::Return);
    press(Key::X);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(app->views.driverSeat);
    EXPECT_EQ(fullThrottleTimes(), chase);
}

}  // namespace
