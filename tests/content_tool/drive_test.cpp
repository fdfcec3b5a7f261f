#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "GeneratedWorld.h"
#include "physics/DriveValues.h"
#include "physics/PhysicsSetup.h"
#include "physics/TestDrive.h"
#include "Driver.h"

namespace {

// The whole stage driven by the autopilot's driver through the game's physics with the walls
// in place, at the frame rate of a fast machine and at that of the software renderer (the
// steering keys act per frame): every checkpoint is passed in order without a reset, and the
// car stays upright on the road between its walls.
TEST(GeneratedCourse, TheAutopilotsDriverRacesTheStageWithoutAReset)
{
    const Model& world = content().world;
    const std::vector<CentrePoint> line = centreLine(world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    for (const float fps : {60.0f, 12.0f}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        TestDrive car(world.meshes[roadMesh], Vector4(3960.0f, 34.5f, 0.0f));
        car.fps = fps;
        cookCourseMeshes(car.world, world);
        std::string error;
        ASSERT_TRUE(car.checkpoints.load(error, (sharedData() / "checkpoints.rdx").string())) << error;
        Driver driver(car.checkpoints);
        float lowest = 0.0f, widest = 0.0f;
        int frames = 0, startFrame = -1;
        const int last = car.checkpoints.count - 1;
        for (; frames < 60 * 300 && !car.checkpoints.passed[last] && driver.resets() == 0; ++frames) {
            const physics::Vec3 v = car.world.chassis->linearVelocity();
            const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            car.frame(driver.keys(car.pose(), speed, steerAngle, car.checkpoints));
            car.checkpoints.test(car.camera.eye);
            if (startFrame < 0 && car.checkpoints.passed[1]) startFrame = frames;
            const physics::Vec3 at = car.position();
            const CentrePoint& near = line[nearestOnLine(line, at.x, at.z)];
            lowest = std::min(lowest, at.y - near.y);
            widest = std::max(widest, std::hypot(at.x - near.x, at.z - near.z));
        }
        EXPECT_EQ(driver.resets(), 0) << driver.resetReason() << " after checkpoint " << car.checkpoints.lastPassed
                                       << " at " << car.position().x << ", " << car.position().z;
        EXPECT_TRUE(car.checkpoints.passed[last]) << "stuck after checkpoint " << car.checkpoints.lastPassed;
        EXPECT_GT(lowest, -1.0f) << "the car sank below the road";
        EXPECT_LT(widest, 11.5f) << "the car left the road between its walls";
        // A steady driver at the car's top speed on the open road sets the slowest acceptable pace.
        const float seconds = (frames - startFrame) / 60.0f;
        EXPECT_GT(seconds, 90.0f);
        EXPECT_LT(seconds, 180.0f);
        std::printf("driver at %.0f frames a second: finished in %.1f s\n", fps, seconds);
    }
}

// A player who holds W from the start and never steers reaches top speed on the start
// straight and runs on into the first right-hand bend, onto its outer wall. Scraping along
// the wall, the car stays upright on the road: it neither climbs the wall nor rolls over it.
// (The frame rate only scales the steering, which this drive never touches.)
TEST(GeneratedCourse, ACarHeldAtFullThrottleIntoTheFirstBendStaysUprightBetweenTheWalls)
{
    const Model& world = content().world;
    const std::vector<CentrePoint> line = centreLine(world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    TestDrive car(world.meshes[trackMeshNumber], Vector4(3960.0f, 34.5f, 0.0f));
    cookCourseMeshes(car.world, world);
    float widest = 0.0f, leastUpright = 1.0f;
    for (int frame = 0; frame < 625; ++frame) {
        car.frame(DrivingKeys{.forward = true});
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
