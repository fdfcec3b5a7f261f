// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "GeneratedWorld.h"
#include "content/Stage.h"
#include "physics/PhysicsSetup.h"
#include "physics/ResetCar.h"
#include "physics/TestDrive.h"
#include "Driver.h"

namespace {

// The road's heading (radians, atan2 of z over x) at checkpoint i.
float headingAt(const CheckpointList& course, int i)
{
    const Orientation o = course.orientationAt(i);
    return std::atan2(o.m[2][2], o.m[0][2]);
}

TEST(GeneratedStages, EveryStageRunsOnItsRoadFromTheTablesStartPastItsArches)
{
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        const LoadedContent& loaded = stageContent(stage);
        ASSERT_TRUE(loaded.imported && loaded.checkpointError.empty()) << loaded.checkpointError;
        const CheckpointList& cps = loaded.checkpoints;
        ASSERT_GE(cps.count, 20);
        ASSERT_GT(static_cast<int>(loaded.world.meshes.size()), stage.lastWallMesh);
        for (int wall = stage.firstWallMesh; wall <= stage.lastWallMesh; ++wall)
            EXPECT_GT(loaded.world.meshes[wall].indexCount, 0) << "wall mesh " << wall;

        // The car is put 1.35 above the road where checkpoint 0 stands 2 above it.
        const Vector4 start = cps.positionAt(0);
        EXPECT_NEAR(start.x, stage.start[0], 0.5f);
        EXPECT_NEAR(start.y - 0.65f, stage.start[1], 0.1f);
        EXPECT_NEAR(start.z, stage.start[2], 0.5f);

        const Mesh& road = loaded.world.meshes[stage.roadMesh];
        const std::vector<CentrePoint> line = centreLine(road);
        std::vector<float> along;
        for (int i = 0; i < cps.count; ++i) {
            const Vector4 p = cps.positionAt(i);
            const std::optional<float> y = surfaceHeight(road, p.x, p.z);
            ASSERT_TRUE(y) << "checkpoint " << i << " is off the road";
            EXPECT_NEAR(p.y - *y, 2.0f, 0.1f) << "checkpoint " << i;
            along.push_back(line[nearestOnLine(line, p.x, p.z)].distance);
        }
        for (int i = 2; i < cps.count; ++i) {
            EXPECT_GE(along[i] - along[i - 1], 150.0f) << "checkpoint " << i;
            EXPECT_LE(along[i] - along[i - 1], 300.0f) << "checkpoint " << i;
        }
        EXPECT_GE(along.back() - along[1], 5000.0f);

        // Every stage shares the arches: the start line heads -x, the finish +z.
        EXPECT_NEAR(std::abs(headingAt(cps, 1)), std::acos(-1.0f), 0.02f);
        EXPECT_NEAR(headingAt(cps, cps.count - 1), std::acos(0.0f), 0.02f);
        std::printf("%s: %d checkpoints, %.0f units from the start line to the finish\n", stage.name, cps.count,
                    along.back() - along[1]);
    }
}

// Each stage driven by the autopilot's driver through the game's simulation with its walls in
// place, from the table's start: every checkpoint passed in order without a reset, upright on
// the road, in two to three and a half minutes.
TEST(GeneratedStages, TheAutopilotsDriverRacesEveryStageWithoutAReset)
{
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        const LoadedContent& loaded = stageContent(stage);
        ASSERT_TRUE(loaded.imported && loaded.checkpointError.empty()) << loaded.checkpointError;
        const Mesh& road = loaded.world.meshes[stage.roadMesh];
        const std::vector<CentrePoint> line = centreLine(road);
        TestDrive car(road, startOf(stage), loaded.checkpoints);
        cookCourseMeshes(car.world, loaded.world, stage);
        car.sim.newRace();  // as the game starts a race: at rest on checkpoint 0, facing along the road
        Driver driver(car.sim.course());
        float lowest = 0.0f;
        while (car.sim.time() < 300.0 && !car.sim.race().finished && driver.resets() == 0) {
            car.step(driver.keys(car.sim), 1);
            const physics::Vec3 at = car.position();
            lowest = std::min(lowest, at.y - line[nearestOnLine(line, at.x, at.z)].y);
        }
        EXPECT_EQ(driver.resets(), 0) << driver.resetReason() << " after checkpoint " << car.sim.course().lastPassed
                                       << " at " << car.position().x << ", " << car.position().z;
        EXPECT_TRUE(car.sim.race().finished) << "stuck after checkpoint " << car.sim.course().lastPassed;
        EXPECT_GT(lowest, -1.0f) << "the car sank below the road";
        const float seconds = car.sim.race().timeMs / 1000.0f;
        EXPECT_GE(seconds, 120.0f);
        EXPECT_LE(seconds, 210.0f);
        std::printf("%s: the driver finished in %.3f s\n", stage.name, seconds);
    }
}

// Put down at rest at every checkpoint, a player holds W for five seconds, after two turning
// towards the wall on one side for at most 80 steps, until 6 units off the centre line: along
// low walls and high ones, on the straights and in the hairpins, the car meets the wall or
// scrapes along it upright and stays on the road. Hit at full throttle, the car still goes
// wrong now and then (it lifts its nose, stands on a rear wheel and rolls, or climbs a low
// wall), and which hits do changes with any change to the car: so every checkpoint is driven
// and at most one hit in twenty may go wrong (without the car's righting, 22 of the forest's
// 94 do). The counts are printed.
void driveIntoTheWalls(const Model& world, const CheckpointList& course, const Stage& stage)
{
    int hits = 0, wrong = 0;
    const Mesh& road = world.meshes[size_t(stage.roadMesh)];
    const std::vector<CentrePoint> line = centreLine(road);
    ASSERT_GT(line.size(), 1000u);
    TestDrive car(road, startOf(stage));
    cookCourseMeshes(car.world, world, stage);
    for (int checkpoint = 1; checkpoint < course.count; ++checkpoint) {
        for (const bool left : {true, false}) {
            resetCar(car.sim.drive(), car.world, course.positionAt(checkpoint), course.orientationAt(checkpoint));
            float widest = 0.0f, leastUpright = 1.0f, off = 0.0f;
            for (int step = 0; step < 300; ++step) {
                const bool turning = step >= 120 && step < 200 && off < 6.0f;
                car.step(DrivingKeys{.forward = true, .left = left && turning, .right = !left && turning});
                const physics::Vec3 at = car.position();
                const CentrePoint& near = line[nearestOnLine(line, at.x, at.z)];
                off = std::hypot(at.x - near.x, at.z - near.z);
                widest = std::max(widest, off);
                leastUpright = std::min(leastUpright, car.upright());
            }
            ++hits;
            const bool over = widest >= 10.5f, rolled = leastUpright <= 0.5f;
            wrong += over || rolled ? 1 : 0;
            if (over || rolled) {
                std::printf("%s, checkpoint %d into the %s wall: %s\n", stage.name, checkpoint, left ? "left" : "right",
                            over ? "onto or over the wall" : "rolled over");
            }
        }
    }
    EXPECT_LE(wrong * 20, hits) << wrong << " of " << hits << " wall hits went wrong";
    std::printf("%s: %d of %d wall hits went wrong\n", stage.name, wrong, hits);
}

// On every stage, a car steered into either wall anywhere stays upright on the road, but for a
// hit in twenty at the most.
TEST(GeneratedStages, ACarSteeredIntoEitherWallAnywhereStaysUprightOnTheRoad)
{
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        const LoadedContent& loaded = stageContent(stage);
        ASSERT_TRUE(loaded.imported && loaded.checkpointError.empty()) << loaded.checkpointError;
        driveIntoTheWalls(loaded.world, loaded.checkpoints, stage);
    }
}

// Stages differ from each other: each has its own course and world, so times never mix.
TEST(GeneratedStages, EachStageHasItsOwnContent)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(sharedData().parent_path() / "run");
    std::set<std::string> hashes;
    for (const Stage& stage : stages) {
        std::string error;
        hashes.insert(stageContentHash(stagePaths(stage), error));
        EXPECT_EQ(error, "") << stage.name;
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(hashes.size(), std::size(stages));
}

} // namespace
