// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include "GeneratedWorld.h"
#include "physics/PhysicsSetup.h"
#include "physics/TestDrive.h"
#include "sim/SoundFeed.h"
#include "sound/CoDriver.h"
#include "Driver.h"

namespace {

// The autopilot's driver on the stage with the co-driver listening to the pace signs, timed by
// the words' own lengths: the call for the first hairpin begins at least three seconds before
// the car reaches the hairpin, though earlier calls queue before it.
TEST(PaceCalls, TheFirstHairpinIsCalledInTimeToActOnIt)
{
    const Model& world = content().world;
    CheckpointList course;
    std::string error;
    ASSERT_TRUE(course.load(error, (sharedData() / "checkpoints.rdx").string())) << error;
    const PaceNotes notes(course);
    const std::vector<Bend>& bends = notes.bends();
    const auto hairpin = std::find_if(bends.begin(), bends.end(), [](const Bend& b) { return b.grade == Bend::hairpin; });
    ASSERT_NE(hairpin, bends.end());
    const int number = static_cast<int>(hairpin - bends.begin());
    // Called with the bend before it when that runs straight into it.
    const bool calledWithTheOneBefore = number > 0 && hairpin->start - (hairpin - 1)->end < intoGap;

    std::filesystem::current_path(sharedData().parent_path() / "run");
    CoDriver coDriver;
    std::vector<std::string> notices;
    coDriver.load(nullptr, notices);
    EXPECT_TRUE(notices.empty()) << notices.front();

    TestDrive car(world.meshes[roadMesh], startOf(stages[0]), course);
    cookCourseMeshes(car.world, world, stages[0]);
    Driver driver(car.sim.course());
    double calledAt = -1.0;
    while (car.sim.time() < 200.0) {
        const DrivingKeys keys = driver.keys(car.sim);
        car.step(keys);
        const CarSounds sounds = carSoundsOf(car.sim, notes, keys.forward ? 1.0f : 0.0f);
        coDriver.listen(sounds);
        coDriver.speak(static_cast<float>(Simulation::stepSeconds), 1.0f);
        const int begun = coDriver.lastCallBegun();
        if (calledAt < 0.0 && (begun == number || (calledWithTheOneBefore && begun == number - 1))) {
            calledAt = car.sim.time();
        }
        const physics::Vec3 at = car.position();
        const float along = notes.distanceAlong(car.sim.course(), Vector4(at.x, at.y, at.z));
        if (along >= hairpin->start && car.sim.course().lastPassed > 0) break;
    }
    ASSERT_GE(calledAt, 0.0) << "the hairpin was never called";
    std::printf("first hairpin called %.2f s before the car reached it\n", car.sim.time() - calledAt);
    EXPECT_GE(car.sim.time() - calledAt, 3.0);
}

} // namespace
