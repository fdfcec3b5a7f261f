// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "GeneratedWorld.h"
#include "physics/PhysicsSetup.h"
#include "physics/ResetCar.h"
#include "physics/TestDrive.h"
#include "Driver.h"

namespace {

// The whole stage driven by the autopilot's driver through the game's simulation with the
// walls in place, deciding its keys once a drawn frame at the frame rate of a fast machine and
// at that of the software renderer (five steps a frame): every checkpoint is passed in order
// without a reset, and the car stays upright on the road between its walls.
TEST(GeneratedCourse, TheAutopilotsDriverRacesTheStageWithoutAReset)
{
    const Model& world = content().world;
    const std::vector<CentrePoint> line = centreLine(world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    for (const int stepsPerFrame : {1, 5}) {
        SCOPED_TRACE(testing::Message() << 60 / stepsPerFrame << " frames a second");
        CheckpointList course;
        std::string error;
        ASSERT_TRUE(course.load(error, (sharedData() / "checkpoints.rdx").string())) << error;
        TestDrive car(world.meshes[roadMesh], startOf(stages[0]), course);
        cookCourseMeshes(car.world, world, stages[0]);
        Driver driver(car.sim.course());
        float lowest = 0.0f, widest = 0.0f;
        while (car.sim.time() < 300.0 && !car.sim.race().finished && driver.resets() == 0) {
            car.step(driver.keys(car.sim), stepsPerFrame);
            const physics::Vec3 at = car.position();
            const CentrePoint& near = line[nearestOnLine(line, at.x, at.z)];
            lowest = std::min(lowest, at.y - near.y);
            widest = std::max(widest, std::hypot(at.x - near.x, at.z - near.z));
        }
        EXPECT_EQ(driver.resets(), 0) << driver.resetReason() << " after checkpoint " << car.sim.course().lastPassed
                                       << " at " << car.position().x << ", " << car.position().z;
        EXPECT_TRUE(car.sim.race().finished) << "stuck after checkpoint " << car.sim.course().lastPassed;
        EXPECT_GT(lowest, -1.0f) << "the car sank below the road";
        EXPECT_LT(widest, 11.5f) << "the car left the road between its walls";
        // A steady driver at the car's top speed on the open road sets the slowest acceptable pace.
        const float seconds = car.sim.race().timeMs / 1000.0f;
        EXPECT_GT(seconds, 90.0f);
        EXPECT_LT(seconds, 180.0f);
        std::printf("driver at %d frames a second: finished in %.3f s\n", 60 / stepsPerFrame, seconds);
    }
}

// Put back where R puts a stranded car, at rest on a checkpoint facing along the road (on a
// hairpin's apex, towards the outer wall), the autopilot's driver drives on from every one:
// once it has tapped R for a car that stood still, it passes the next two checkpoints, or
// reaches the finish, without another reset.
TEST(GeneratedCourse, TheAutopilotsDriverDrivesOnFromEveryCheckpointItIsPutBackAt)
{
    const Model& world = content().world;
    CheckpointList course;
    std::string error;
    ASSERT_TRUE(course.load(error, (sharedData() / "checkpoints.rdx").string())) << error;
    for (int checkpoint = 1; checkpoint + 1 < course.count; ++checkpoint) {
        for (const int stepsPerFrame : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "checkpoint " << checkpoint << ", " << 60 / stepsPerFrame
                                            << " frames a second");
            CheckpointList reached = course;
            std::fill(reached.passed.begin(), reached.passed.begin() + checkpoint + 1, true);
            reached.lastPassed = checkpoint;
            TestDrive car(world.meshes[size_t(stages[0].roadMesh)], course.positionAt(checkpoint), reached);
            cookCourseMeshes(car.world, world, stages[0]);
            Driver driver(car.sim.course());
            DrivingKeys keys;
            do {
                keys = driver.keys(car.sim);
                car.step(DrivingKeys{.reset = keys.reset});
            } while (!keys.reset);
            const int goal = std::min(checkpoint + 2, course.count - 1);
            while (car.sim.time() < 40.0 && car.sim.course().lastPassed < goal && driver.resets() == 1) {
                car.step(driver.keys(car.sim), stepsPerFrame);
            }
            EXPECT_EQ(driver.resets(), 1) << driver.resetReason();
            EXPECT_EQ(car.sim.course().lastPassed, goal);
        }
    }
}

// A player who holds W from the start and never steers reaches top speed on the start
// straight and runs on into the first right-hand bend, onto its outer wall. Scraping along
// the wall, the car stays upright on the road: it neither climbs the wall nor rolls over it.
TEST(GeneratedCourse, ACarHeldAtFullThrottleIntoTheFirstBendStaysUprightBetweenTheWalls)
{
    const Model& world = content().world;
    const std::vector<CentrePoint> line = centreLine(world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    TestDrive car(world.meshes[size_t(stages[0].roadMesh)], startOf(stages[0]));
    cookCourseMeshes(car.world, world, stages[0]);
    float widest = 0.0f, leastUpright = 1.0f;
    for (int step = 0; step < 625; ++step) {
        car.step(DrivingKeys{.forward = true});
        const physics::Vec3 at = car.position();
        const CentrePoint& near = line[nearestOnLine(line, at.x, at.z)];
        widest = std::max(widest, std::hypot(at.x - near.x, at.z - near.z));
        leastUpright = std::min(leastUpright, car.upright());
    }
    EXPECT_GT(widest, 8.0f) << "the car did not reach the wall";
    EXPECT_LT(widest, 10.5f) << "the car went over the wall";
    EXPECT_GT(leastUpright, 0.5f) << "the car tipped over at the wall";
}

} // namespace
