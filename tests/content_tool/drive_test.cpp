#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "GeneratedWorld.h"
#include "physics/DriveValues.h"
#include "physics/PhysicsSetup.h"
#include "physics/TestDrive.h"

namespace {

float heading(const CentrePoint& from, const CentrePoint& to) { return std::atan2(to.z - from.z, to.x - from.x); }

float wrapped(float a)
{
    while (a > 3.14159265f) a -= 6.2831853f;
    while (a < -3.14159265f) a += 6.2831853f;
    return a;
}

// A steady driver: aims at the centre line a little ahead, runs at top speed on the open road
// and slows for the hairpins it sees coming.
class Autopilot {
public:
    explicit Autopilot(std::vector<CentrePoint> line) : line_(std::move(line)) {}

    DrivingKeys keys(const physics::Pose& pose, float speed)
    {
        const physics::Vec3& at = pose.position;
        // Follow progress along the line near where the car was last.
        const std::size_t from = index_ > 20 ? index_ - 20 : 0, to = std::min(line_.size(), index_ + 40);
        for (std::size_t i = from; i < to; ++i)
            if (distance2(line_[i], at) < distance2(line_[index_], at)) index_ = i;
        // Pure pursuit: the steering angle that arcs onto the line a little ahead.
        const float lookAhead = std::max(10.0f, speed * 0.8f);
        std::size_t target = index_;
        while (target + 1 < line_.size() && std::sqrt(distance2(line_[target], at)) < lookAhead) ++target;
        const float forward = std::atan2(pose.rotation.m[2][2], pose.rotation.m[0][2]);
        const float error = wrapped(heading({at.x, at.y, at.z, 0.0f}, line_[target]) - forward);
        // A left turn (positive steering) lowers the heading angle measured here.
        const float wanted = std::atan(2.0f * 6.0f * std::sin(-error) / lookAhead);
        // Slow down for the sharpest bend of the next 120 units.
        float sharpest = 0.0f;
        for (std::size_t i = index_; i + 3 < std::min(line_.size(), index_ + 30); ++i)
            sharpest = std::max(sharpest, std::abs(wrapped(heading(line_[i], line_[i + 1]) -
                                                              heading(line_[i + 2], line_[i + 3]))));
        const float limit = sharpest > 0.2f ? 10.0f : sharpest > 0.06f ? 30.0f : 75.0f;
        DrivingKeys k;
        k.left = steerAngle < wanted - 0.01f;
        k.right = steerAngle > wanted + 0.01f;
        k.forward = speed < limit;
        k.brake = speed > limit + 4.0f;
        return k;
    }

    std::size_t progress() const { return index_; }

private:
    static float distance2(const CentrePoint& p, const physics::Vec3& a)
    {
        return (p.x - a.x) * (p.x - a.x) + (p.z - a.z) * (p.z - a.z);
    }

    std::vector<CentrePoint> line_;
    std::size_t index_ = 0;
};

// The whole stage driven through the game's physics with the walls in place: every
// checkpoint is passed in order and the car stays on the road between its walls.
TEST(GeneratedCourse, AnAutopilotDrivesTheStageThroughEveryCheckpoint)
{
    const Model& world = content().world;
    const std::vector<CentrePoint> line = centreLine(world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    TestDrive car(world.meshes[roadMesh], Vector4(3960.0f, 34.5f, 0.0f));
    for (int i = 1623; i <= 1642; ++i) car.world.cookStaticMesh(world.meshes[i]);
    std::string error;
    ASSERT_TRUE(car.checkpoints.load(error, (sharedData() / "checkpoints.rdx").string())) << error;
    Autopilot pilot(line);
    float lowest = 0.0f, widest = 0.0f;
    int frames = 0, startFrame = -1;
    const int last = car.checkpoints.count - 1;
    for (; frames < 60 * 300 && !car.checkpoints.passed[last]; ++frames) {
        car.frame(pilot.keys(car.pose(), car.groundSpeed()));
        car.checkpoints.test(car.camera.eye);
        if (startFrame < 0 && car.checkpoints.passed[1]) startFrame = frames;
        const CentrePoint& near = line[pilot.progress()];
        lowest = std::min(lowest, car.position().y - near.y);
        widest = std::max(widest, std::hypot(car.position().x - near.x, car.position().z - near.z));
        ASSERT_GT(car.upright(), 0.5f) << "rolled over near " << near.x << ", " << near.z;
    }
    EXPECT_TRUE(car.checkpoints.passed[last]) << "stuck after checkpoint " << car.checkpoints.lastPassed << " near "
                                              << car.position().x << ", " << car.position().z;
    EXPECT_GT(lowest, -1.0f) << "the car sank below the road";
    EXPECT_LT(widest, 11.5f) << "the car left the road between its walls";
    // A steady driver at the car's top speed on the open road sets the slowest acceptable pace.
    const float seconds = (frames - startFrame) / 60.0f;
    EXPECT_GT(seconds, 90.0f);
    EXPECT_LT(seconds, 180.0f);
    std::printf("autopilot: finished in %.1f s\n", seconds);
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
