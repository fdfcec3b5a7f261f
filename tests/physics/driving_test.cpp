// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include "Ground.h"
#include "TestDrive.h"
#include "physics/ResetCar.h"

namespace {

// Shared key sets: nothing pressed, forward only, and the brake only.
const DrivingKeys none{};
const DrivingKeys accelerate{.forward = true};
const DrivingKeys brake{.brake = true};

}  // namespace

TEST(Driving, SettlesOnFlatGroundWithoutDrifting)
{
    // The car is dropped from 2 above the 4000-unit ground and given 3 s to settle; the next 2 s
    // must move it less than 0.02.
    TestDrive car(flatGround(), Vector4(0, 2, 0));
    for (int i = 0; i < 180; ++i) car.step(none);
    const physics::Vec3 settled = car.position();
    for (int i = 0; i < 120; ++i) car.step(none);
    EXPECT_LT(distance(car.position(), settled), 0.02f);
    EXPECT_NEAR(settled.y, 1.35f, 0.1f);  // resting on fully extended wheels
    EXPECT_GT(car.upright(), 0.999f);
    EXPECT_LT(car.groundSpeed(), 0.01f);
    for (physics::Wheel* wheel : car.world.wheels()) EXPECT_TRUE(wheel->onGround());
}

TEST(Driving, AcceleratesToTopSpeedAndBrakesUpright)
{
    // Starting at x = 1500 while heading -x leaves room on the ±2000 ground, since 6 s at under 80
    // covers less than 480 units.
    TestDrive car(flatGround(), Vector4(1500, 2, 0));
    for (int i = 0; i < 60; ++i) car.step(none);
    float top = 0.0f, leastUpright = 1.0f;
    for (int i = 0; i < 360; ++i) {
        car.step(accelerate);
        top = std::max(top, car.groundSpeed());
        leastUpright = std::min(leastUpright, car.upright());
    }
    EXPECT_GT(top, 70.0f);
    EXPECT_LT(top, 80.0f);
    // m[0][2] is the x of column 2, which is the forward axis.
    EXPECT_LT(car.pose().rotation.m[0][2], -0.999f);  // still heading along -x
    const physics::Vec3 brakingFrom = car.position();
    for (int i = 0; i < 180; ++i) {
        car.step(brake);
        leastUpright = std::min(leastUpright, car.upright());
    }
    EXPECT_LT(car.groundSpeed(), 0.1f);
    EXPECT_LT(distance(car.position(), brakingFrom), 40.0f);
    EXPECT_GT(leastUpright, 0.95f);
}

TEST(Driving, ClimbsATenPercentGradeAndStaysParkedOnIt)
{
    // The slope at x = 1500 is at y = -0.1 x 1500 = -150, so the car starts 2 above it.
    TestDrive car(slopeGround(0.1f), Vector4(1500, -148, 0));
    for (int i = 0; i < 60; ++i) car.step(none);
    for (int i = 0; i < 480; ++i) car.step(accelerate);
    EXPECT_GT(car.groundSpeed(), 65.0f);
    EXPECT_GT(car.upright(), 0.99f);
    for (int i = 0; i < 180; ++i) car.step(brake);
    const physics::Vec3 parked = car.position();
    for (int i = 0; i < 180; ++i) car.step(none);  // the brake torque stays applied
    EXPECT_LT(distance(car.position(), parked), 0.05f);
}

TEST(Driving, StaysUprightInABankedRingAtSpeed)
{
    const float radius = 300.0f;
    // At the start point (angle 90°, r = 300) the bank height is 0.15 x 0 = 0, so the car starts 3
    // above the road.
    TestDrive car(bankedRing(radius, 40.0f, 0.15f), Vector4(0, 3, radius));
    // Heading +x on the ring's far side: the centre lies to the car's left.
    Orientation headingX{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
    resetCar(car.sim.drive(), car.world, Vector4(0, 3, radius), headingX);
    float leastUpright = 1.0f, widest = 0.0f;
    for (int i = 0; i < 900; ++i) {
        const physics::Vec3 p = car.position();
        const float off = std::sqrt(p.x * p.x + p.z * p.z) - radius;
        // The steering is a fixed atan(6/300) ≈ 0.02 plus 0.02 per unit outside the mid radius,
        // clamped to ±0.3. For example, 5 units out gives about 0.12.
        car.sim.drive().steerAngle = std::clamp(std::atan(6.0f / radius) + 0.02f * off, -0.3f, 0.3f);
        car.step(accelerate);
        leastUpright = std::min(leastUpright, car.upright());
        // The first 120 steps (2 s) are left out while the car comes up to speed.
        if (i > 120) widest = std::max(widest, std::fabs(off));
    }
    EXPECT_GT(car.groundSpeed(), 50.0f);
    EXPECT_LT(widest, 15.0f);
    EXPECT_GT(leastUpright, 0.8f);
}

TEST(Driving, SlalomAtTopSpeedKeepsTheCarOnItsWheels)
{
    TestDrive car(flatGround(), Vector4(1500, 2, 0));
    for (int i = 0; i < 300; ++i) car.step(accelerate);
    float leastUpright = 1.0f;
    for (int i = 0; i < 480; ++i) {
        // The steering switches every 60 steps: steps 0–59 left, 60–119 right, and so on, eight
        // halves in total.
        const bool left = (i / 60) % 2 == 0;
        car.step(DrivingKeys{.forward = true, .left = left, .right = !left});
        leastUpright = std::min(leastUpright, car.upright());
    }
    EXPECT_GT(leastUpright, 0.7f);
    EXPECT_GT(car.groundSpeed(), 60.0f);
}

// At top speed into a wall that closes in at 11 degrees, on either side: the car scrapes
// along it on its wheels. The joints between the wall's triangles must not throw it up.
TEST(Driving, ScrapesAlongAWallAtTopSpeedOnItsWheels)
{
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0.0f ? "wall on the left" : "wall on the right");
        TestDrive car(flatGround(), Vector4(1500, 2, 0));
        // The wall runs 1000 units in 250 faces and stays at z = ±6 down to x = 1300. Below that
        // it closes in by 0.2 per unit (atan 0.2 ≈ 11°), reaching z = 0 at x = 1270 and ±134 at x
        // = 600.
        car.world.cookStaticMesh(wallAlong(1600.0f, 600.0f, [side](float x) {
            return side * (x > 1300.0f ? 6.0f : 6.0f - 0.2f * (1300.0f - x));
        }));
        for (int i = 0; i < 60; ++i) car.step(none);
        float highest = 0.0f, leastUpright = 1.0f;
        for (int i = 0; i < 480; ++i) {
            car.step(accelerate);
            highest = std::max(highest, car.position().y);
            leastUpright = std::min(leastUpright, car.upright());
        }
        // For a wall on the left (side 1) the car must end at z < -10; for a wall on the right, at
        // z > 10.
        EXPECT_LT(side * car.position().z, -10.0f);  // the wall pushed it across
        EXPECT_LT(highest, 1.6f);                     // it rides at 1.35
        EXPECT_GT(leastUpright, 0.9f);
    }
}

TEST(Driving, ResetCarLeavesTheCarStillAtThePose)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0));
    // Two seconds of turning under power and one braking frame leave the car still moving, so the
    // reset has motion to clear.
    for (int i = 0; i < 120; ++i) car.step(DrivingKeys{.forward = true, .left = true});
    car.step(brake);
    ASSERT_GT(car.groundSpeed(), 1.0f);
    // A turn about y with cosine 0.6 and sine 0.8.
    const Orientation turned{{{0.6f, 0, 0.8f}, {0, 1, 0}, {-0.8f, 0, 0.6f}}};
    resetCar(car.sim.drive(), car.world, Vector4(10, 5, -20), turned);
    const physics::Pose pose = car.pose();
    EXPECT_NEAR(pose.position.x, 10, 1e-4f);
    EXPECT_NEAR(pose.position.y, 5, 1e-4f);
    EXPECT_NEAR(pose.position.z, -20, 1e-4f);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(pose.rotation.m[r][c], turned.m[r][c], 1e-5f);
    EXPECT_EQ(car.groundSpeed(), 0.0f);
    const physics::Vec3 spin = car.world.chassis->angularVelocity();
    EXPECT_EQ(spin.x * spin.x + spin.y * spin.y + spin.z * spin.z, 0.0f);
    EXPECT_EQ(car.sim.drive().steerAngle, 0.0f);
    EXPECT_EQ(car.sim.drive().motorTorque, 0.0f);
    for (physics::Wheel* wheel : car.world.wheels()) {
        EXPECT_EQ(wheel->axleSpeed(), 0.0f);
        EXPECT_EQ(wheel->motorTorque(), 0.0f);
        EXPECT_EQ(wheel->brakeTorque(), 150000.0f);  // left as last applied
    }
}

TEST(Driving, ACarOnItsRoofRestsThereInsteadOfFindingTheRoadFromBelow)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0));
    // Half a turn about z: x and y flip, so the roof faces down. The car starts 1 above the road.
    const Orientation roofDown{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    resetCar(car.sim.drive(), car.world, Vector4(0, 1.0f, 0), roofDown);
    for (int i = 0; i < 120; ++i) car.step(none);
    const physics::Vec3 landed = car.position();
    for (int i = 0; i < 60; ++i) car.step(none);
    EXPECT_LT(car.upright(), -0.99f);
    EXPECT_NEAR(car.position().y, 0.65f, 0.1f);  // the box's top face on the road
    // No wheel reaches the road through the chassis from below.
    for (physics::Wheel* wheel : car.world.wheels()) EXPECT_FALSE(wheel->onGround());
    EXPECT_LT(distance(car.position(), landed), 0.05f);
}
