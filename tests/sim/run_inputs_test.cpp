// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "race/GhostFile.h"
#include "sim/ProveRun.h"
#include "sim/StepClock.h"
#include "StraightCourse.h"

namespace {

const RunProof origin{"straight", "0123456789abcdef", "test", {}};

// What the player does at simulated time t, changing only at half seconds (a frame boundary at
// every rate tried): throttle, a swerve, half a second of the free camera (W flies it, the car
// coasts), a stick steering a little, a tap of R at 4 s and a brake, then on to the finish.
StepInput inputAt(double t)
{
    StepInput input;
    input.keys.forward = t < 5.0 || t >= 6.0;
    input.keys.left = t >= 1.0 && t < 1.5;
    input.freeCameraOn = t >= 2.0 && t < 2.5;
    input.keys.steer = t >= 3.0 && t < 3.5 ? -0.25f : 0.0f;
    input.keys.reset = std::fabs(t - 4.0) < 1e-9;
    input.keys.brake = t >= 5.0 && t < 5.5;
    return input;
}

// A new race on the straight course driven to the finish at `fps` drawn frames a second of a
// fake wall clock, each frame sampling the input once; the run file it makes.
std::string driveAt(int fps)
{
    constexpr std::int64_t frequency = 600;  // ticks a second, a whole number per frame at every rate
    TestDrive car(flatGround(), Vector4(0, 2, 0), straightCourse(5));
    car.sim.setRunOrigin(origin);
    car.sim.newRace();
    StepClock clock;
    StepInput input;
    for (std::int64_t now = 0; !car.sim.race().finished && car.sim.time() < 60.0; now += frequency / fps) {
        input = inputAt(car.sim.time());
        car.sim.runFrame(clock.stepsFor(now, frequency), input);
    }
    EXPECT_TRUE(car.sim.race().finished) << fps << " frames a second";
    return encodeGhost(car.sim.recording());
}

}  // namespace

// The run file holds what every step read: the same driving at 60, 30 and 12 frames a second
// makes the same file, and a fresh simulation racing its inputs again proves it.
TEST(RunInputs, TheSameDrivingAtAnyFrameRateMakesTheSameFileAndItIsProven)
{
    const std::string reference = driveAt(60);
    for (const int fps : {60, 30, 12}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        const std::string bytes = fps == 60 ? reference : driveAt(fps);
        EXPECT_EQ(bytes, reference);
        GhostRun run;
        std::string fault;
        ASSERT_TRUE(decodeGhost(bytes, run, fault)) << fault;
        ASSERT_TRUE(run.proof);
        EXPECT_EQ(run.proof->stage, "straight");
        TestDrive fresh(flatGround(), Vector4(0, 2, 0), straightCourse(5));
        EXPECT_EQ(proveRun(fresh.sim, run), "");
    }
}

// Without a stage to name, a recording keeps no inputs and cannot be proven.
TEST(RunInputs, ARecordingWithoutAnOriginCannotBeProven)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0), straightCourse(5));
    car.sim.newRace();
    car.step(DrivingKeys{.forward = true}, 300);
    ASSERT_TRUE(car.sim.race().started);
    EXPECT_FALSE(car.sim.recording().proof);
    EXPECT_EQ(proveRun(car.sim, car.sim.recording()), noInputs);
}
