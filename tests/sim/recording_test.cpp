// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <vector>
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "StraightCourse.h"

namespace {

struct Seen {
    double raceSeconds;
    physics::Pose chassis;
    physics::Pose frontLeft;
    float steer;
};

// Drives down the straight course to the finish, steering a little, and notes the car after
// every step of the running race.
std::vector<Seen> driveToTheFinish(TestDrive& car)
{
    std::vector<Seen> seen;
    for (int step = 0; step < 1200 && !car.sim.race().finished; ++step) {
        car.step(DrivingKeys{.forward = true, .left = step % 60 < 4, .right = step % 60 >= 30 && step % 60 < 34});
        if (car.sim.race().started && !car.sim.race().finished) {
            seen.push_back({car.sim.raceSeconds(), car.pose(), car.world.wheels()[0]->pose(), car.sim.drive().steerAngle});
        }
    }
    return seen;
}

// The recording holds the car as every step left it, from just before the start line to the
// finish, with the race's checkpoint times; played back at the same race time it puts the
// car where it was.
TEST(Recording, PlayedBackAtTheSameRaceTimeTheCarIsWhereItWas)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0), straightCourse(5));
    const std::vector<Seen> seen = driveToTheFinish(car);
    ASSERT_TRUE(car.sim.race().finished) << car.position().x << ", " << car.position().z << " after checkpoint " << car.sim.course().lastPassed;
    const GhostRun& run = car.sim.recording();
    EXPECT_EQ(run.timeMs, car.sim.race().timeMs);
    EXPECT_EQ(run.checkpointMs, car.sim.race().checkpointMs);
    ASSERT_EQ(run.checkpointMs.size(), 3u);
    EXPECT_EQ(run.checkpointMs.back(), run.timeMs);
    EXPECT_LE(run.firstSampleSeconds, 0.0);
    EXPECT_GT(run.firstSampleSeconds, -Simulation::stepSeconds);
    EXPECT_GE((run.samples.size() - 1) * run.sampleSeconds + run.firstSampleSeconds, run.timeMs / 1000.0);
    ASSERT_GT(seen.size(), 60u);
    for (const Seen& s : seen) {
        const GhostSample played = ghostSampleAt(run, s.raceSeconds);
        ASSERT_LT(distance(played.chassis.position, s.chassis.position), 1e-3f) << s.raceSeconds;
        ASSERT_LT(distance(played.wheels[0].position, s.frontLeft.position), 1e-3f) << s.raceSeconds;
        const physics::Pose back = poseOf(played.chassis);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(back.rotation.m[r][c], s.chassis.rotation.m[r][c], 1e-4f);
        }
        ASSERT_NEAR(played.steer, s.steer, 1e-6f);
    }

    // The steps after the finish are not recorded, and a new race starts a new recording.
    const std::size_t samples = run.samples.size();
    car.step(DrivingKeys{.forward = true}, 30);
    EXPECT_EQ(car.sim.recording().samples.size(), samples);
    car.sim.newRace();
    EXPECT_TRUE(car.sim.recording().samples.empty());
    EXPECT_EQ(car.sim.recording().timeMs, 0);
}

}  // namespace
