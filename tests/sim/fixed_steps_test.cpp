// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "sim/StepClock.h"
#include "StraightCourse.h"

namespace {

// The keys as a function of simulated time, changing only at half seconds (a frame boundary
// at every rate tried): full throttle down the course and on past the finish into a left
// and a right turn, a tap of R at 14 s, then throttle and a brake.
DrivingKeys timeline(double t)
{
    DrivingKeys k;
    k.forward = t < 12.0 || (t >= 15.0 && t < 17.0);
    k.left = t >= 10.0 && t < 10.5;
    k.right = t >= 11.0 && t < 12.0;
    k.brake = t >= 18.0 && t < 19.0;
    return k;
}

struct Drive {
    physics::Pose pose;
    bool finished;
    int timeMs;
};

// Drives the timeline for 20 s of simulated time at `fps` drawn frames a second of a fake
// wall clock: each frame samples the keys once and runs the steps the clock calls for.
Drive driveAt(int fps)
{
    constexpr std::int64_t frequency = 600;  // ticks a second, a whole number per frame at every rate
    TestDrive car(flatGround(), Vector4(0, 2, 0), straightCourse(5));
    StepClock clock;
    StepInput input;
    for (std::int64_t now = 0; car.sim.time() < 20.0; now += frequency / fps) {
        const bool tap = std::fabs(car.sim.time() - 14.0) < 1e-9;
        input.keys = timeline(car.sim.time());
        input.keys.reset = tap || input.keys.reset;
        car.sim.runFrame(clock.stepsFor(now, frequency), input);
    }
    return {car.pose(), car.sim.race().finished, car.sim.race().timeMs};
}

}  // namespace

// The race is the driver's, not the machine's: the same keys at 60, 30, 20 or 12 drawn frames
// a second give the same drive and the same race time.
TEST(FixedSteps, TheSameKeysGiveTheSameDriveAtEveryFrameRate)
{
    const Drive reference = driveAt(60);
    ASSERT_TRUE(reference.finished) << "the drive at 60 frames a second did not finish the course";
    EXPECT_GT(reference.timeMs, 4000);
    for (const int fps : {30, 20, 12}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        const Drive run = driveAt(fps);
        EXPECT_LT(distance(run.pose.position, reference.pose.position), 0.5f);
        EXPECT_TRUE(run.finished);
        EXPECT_NEAR(run.timeMs, reference.timeMs, 17);  // within one step
    }
}

TEST(FixedSteps, StepsFollowTheWallClockUpToSixAFrameAndDropTheRest)
{
    constexpr std::int64_t frequency = 6000;
    struct Case {
        std::int64_t frameTicks;
        int steps;
    };
    // After the first frame, which only starts the count: 60 fps one step a frame, 10 fps six,
    // 5 fps still six (the race slows down), and 120 fps one step every second frame.
    for (const Case c : {Case{100, 1}, Case{600, 6}, Case{1200, 6}, Case{50, 0}}) {
        SCOPED_TRACE(c.frameTicks);
        StepClock clock;
        std::int64_t now = 12345;
        EXPECT_EQ(clock.stepsFor(now, frequency), 0);
        int total = 0;
        for (int frame = 0; frame < 12; ++frame) total += clock.stepsFor(now += c.frameTicks, frequency);
        EXPECT_EQ(total, c.frameTicks == 50 ? 6 : 12 * c.steps);
    }
    StepClock clock;
    EXPECT_EQ(clock.stepsFor(0, frequency), 0);
    EXPECT_EQ(clock.stepsFor(150, frequency), 1);  // half a step left over
    EXPECT_EQ(clock.stepsFor(10000, frequency), 6); // a long frame: six steps, nothing saved up
    EXPECT_EQ(clock.stepsFor(10100, frequency), 1);
    clock.hold();                                    // paused: the held time never becomes steps
    EXPECT_EQ(clock.stepsFor(70000, frequency), 0);
    EXPECT_EQ(clock.stepsFor(70100, frequency), 1);
}

// The speed value is the chassis' own motion: the free camera while the car coasts reads the
// same value in every step as the car's view.
TEST(FixedSteps, TheSpeedValueIsTheSameInEveryView)
{
    TestDrive chase(flatGround(), Vector4(0, 2, 0)), free(flatGround(), Vector4(0, 2, 0));
    for (int step = 0; step < 180; ++step) {
        const DrivingKeys keys{.forward = step < 120};
        chase.sim.step(StepInput{keys, false});
        free.sim.step(StepInput{keys, step >= 120});
        ASSERT_EQ(free.sim.speed(), chase.sim.speed()) << step;
    }
    // Four times the distance of one 1/60 s step.
    EXPECT_NEAR(chase.sim.speed(), 4.0f * chase.groundSpeed() / 60.0f, 0.05f * chase.sim.speed());
    EXPECT_GT(chase.sim.speed(), 1.0f);
}

TEST(FixedSteps, ANewRacePutsTheCarOnTheStartWithTheClockCleared)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0), straightCourse(5));
    car.step(DrivingKeys{.forward = true}, 400);
    ASSERT_TRUE(car.sim.race().started);
    ASSERT_GE(car.sim.course().lastPassed, 1);
    car.sim.newRace();
    EXPECT_FALSE(car.sim.race().started);
    EXPECT_EQ(car.sim.race().timeMs, 0);
    EXPECT_EQ(car.sim.course().lastPassed, 0);
    for (bool passed : car.sim.course().passed) EXPECT_FALSE(passed);
    EXPECT_EQ(car.sim.speed(), 0.0f);
    car.step(DrivingKeys{}, 60);
    EXPECT_LT(distance(car.position(), physics::Vec3{0, car.position().y, 0}), 0.5f);
    EXPECT_LT(car.groundSpeed(), 0.5f);
    EXPECT_TRUE(car.sim.course().passed[0]);
    EXPECT_FALSE(car.sim.race().started);
}
