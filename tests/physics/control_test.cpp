// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <numbers>
#include <utility>
#include "Ground.h"
#include "TestDrive.h"
#include "physics/CarCamera.h"
#include "physics/DrivingControl.h"
#include "physics/RollForces.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The car hanging high above a flat ground, so that no step runs and axle speeds are scripted.
struct Control : testing::Test {
    // One frame of key handling: applyDrivingKeys updates the drive values and the wheels' torques
    // from the keys, the car's speed and the camera mode.
    void keys(const DrivingKeys& pressed, float speed = 0.0f, bool freeCamera = false)
    {
        applyDrivingKeys(pressed, DriveConditions{speed, freeCamera}, drive, world);
    }

    void setAxleSpeeds(float fl, float fr, float rl, float rr)
    {
        const float speeds[4] = {fl, fr, rl, rr};
        for (int i = 0; i < 4; ++i) world.wheels()[size_t(i)]->setAxleSpeed(speeds[i]);
    }

    void expectWheelTorques(float motor, float brake)
    {
        // Every wheel must carry the same motor and brake torque.
        for (physics::Wheel* wheel : world.wheels()) {
            EXPECT_EQ(wheel->motorTorque(), motor);
            EXPECT_EQ(wheel->brakeTorque(), brake);
        }
    }

    PhysicsWorld world{flatGround(100.0f), Vector4(0, 1000, 0)};
    DriveState drive;
};

const DrivingKeys forward{.forward = true};
const DrivingKeys backward{.backward = true};

}  // namespace

TEST_F(Control, AcceleratorRampsBy200AFrameAndHalvesOnceAWheelReaches150)
{
    // Ten frames at 200 per frame give 2000.
    for (int i = 0; i < 10; ++i) keys(forward);
    EXPECT_EQ(drive.motorTorque, 2000.0f);
    expectWheelTorques(2000.0f, 0.0f);
    // One wheel at 150 is enough; 1000 is 2000 halved, with no 200 added on that frame.
    setAxleSpeeds(10, 10, 150, 10);
    keys(forward);
    EXPECT_EQ(drive.motorTorque, 1000.0f);
    keys(DrivingKeys{});  // released: the wheels keep the last torque
    expectWheelTorques(1000.0f, 0.0f);
}

TEST_F(Control, PressingAgainstTheRollingDirectionBrakes)
{
    // All wheels roll backwards while forward is pressed, so the torque ramps from 0 to 200 and a
    // 25000 brake goes on every wheel.
    setAxleSpeeds(-5, -5, -5, -4);
    keys(forward);
    EXPECT_EQ(drive.motorTorque, 200.0f);
    expectWheelTorques(200.0f, 25000.0f);

    // Now rolling forwards with backward pressed: the earlier +200 goes, one reverse step of 100
    // gives -100, and the 25000 brake returns.
    setAxleSpeeds(5, 5, 5, 5);
    keys(backward);  // a forward torque is dropped before reversing
    EXPECT_EQ(drive.motorTorque, -100.0f);
    expectWheelTorques(-100.0f, 25000.0f);
}

TEST_F(Control, ReverseRampsBy100AFrameAndHalvesBeyondMinus80)
{
    // Five frames at -100 give -500; one wheel at exactly -80 halves that to -250. With no rolling
    // against the torque, the brake stays 0.
    for (int i = 0; i < 5; ++i) keys(backward);
    EXPECT_EQ(drive.motorTorque, -500.0f);
    setAxleSpeeds(-80, -20, -20, -20);
    keys(backward);
    EXPECT_EQ(drive.motorTorque, -250.0f);
    expectWheelTorques(-250.0f, 0.0f);
}

TEST_F(Control, SpaceBrakesInBothCameraModes)
{
    for (bool freeCamera : {false, true}) {
        // The torque is reset to 3000 on each pass, so each camera mode on its own must zero it
        // and put 150000 of brake on every wheel.
        drive.motorTorque = 3000.0f;
        keys(DrivingKeys{.brake = true}, 0.0f, freeCamera);
        EXPECT_EQ(drive.motorTorque, 0.0f);
        expectWheelTorques(0.0f, 150000.0f);
    }
}

TEST_F(Control, FreeCameraLeavesTheDriveValuesButStraightensTheSteering)
{
    drive.motorTorque = 800.0f;
    drive.steerAngle = 0.2f;
    // With the free camera, forward and backward are ignored and 800 stays, but the angle still
    // eases back towards straight by the return rate pi/600.
    keys(DrivingKeys{.forward = true, .backward = true, .right = true}, 0.0f, true);
    EXPECT_EQ(drive.motorTorque, 800.0f);
    EXPECT_NEAR(drive.steerAngle, 0.2f - pi / 600.0f, 1e-6f);
    keys(DrivingKeys{.left = true}, 0.0f, true);  // A held: no return, no turn
    EXPECT_NEAR(drive.steerAngle, 0.2f - pi / 600.0f, 1e-6f);
}

TEST_F(Control, SteeringRatesAndLimit)
{
    // Left turns by pi/1200 a frame, while right turns by only pi/3000. Released, the angle
    // returns by pi/600 a frame and stops at 0 without overshooting.
    keys(DrivingKeys{.left = true});
    EXPECT_NEAR(drive.steerAngle, pi / 1200.0f, 1e-7f);
    keys(DrivingKeys{});
    EXPECT_EQ(drive.steerAngle, 0.0f);  // the return stops at straight
    keys(DrivingKeys{.right = true});
    EXPECT_NEAR(drive.steerAngle, -pi / 3000.0f, 1e-7f);
    drive.steerAngle = -0.1f;
    keys(DrivingKeys{});
    EXPECT_NEAR(drive.steerAngle, -0.1f + pi / 600.0f, 1e-6f);

    // The limit is pi/6 standing and pi/12 at speed 12.5. An angle of 0.3, beyond pi/12 (about
    // 0.262), is clamped to the limit on either side when that side's key is held.
    EXPECT_NEAR(steeringLimit(0.0f), pi / 6.0f, 1e-6f);
    EXPECT_NEAR(steeringLimit(12.5f), pi / 12.0f, 1e-6f);
    drive.steerAngle = 0.3f;
    keys(DrivingKeys{.left = true}, 12.5f);
    EXPECT_NEAR(drive.steerAngle, pi / 12.0f, 1e-6f);
    drive.steerAngle = -0.3f;
    keys(DrivingKeys{.right = true}, 12.5f);
    EXPECT_NEAR(drive.steerAngle, -pi / 12.0f, 1e-6f);
}

// A stick sets a target, its share of the limit, reached at the keys' rates; held fully over
// it steers step for step as A or D held.
TEST_F(Control, StickSteersToItsTargetAtTheKeysRates)
{
    // The target is 0.5 x pi/6 = pi/12. Fifty steps of pi/1200 reach only pi/24, and 60 more would
    // pass 100 steps, so the angle stops exactly at the target.
    for (int i = 0; i < 50; ++i) keys(DrivingKeys{.steer = 0.5f});
    EXPECT_NEAR(drive.steerAngle, 50 * pi / 1200.0f, 1e-5f);
    for (int i = 0; i < 60; ++i) keys(DrivingKeys{.steer = 0.5f});
    EXPECT_EQ(drive.steerAngle, 0.5f * steeringLimit(0.0f)); // held at the target
    keys(DrivingKeys{.steer = 0.2f});                          // eased back at the return rate
    EXPECT_NEAR(drive.steerAngle, 0.5f * steeringLimit(0.0f) - pi / 600.0f, 1e-6f);
    for (int i = 0; i < 40; ++i) keys(DrivingKeys{.steer = 0.2f});
    EXPECT_EQ(drive.steerAngle, 0.2f * steeringLimit(0.0f)); // and not past it
    // The expected angle has no left-key term: the stick's target to the right decides the
    // direction even with A held.
    keys(DrivingKeys{.left = true, .steer = -0.5f});           // across: returns and turns right
    EXPECT_NEAR(drive.steerAngle, 0.2f * steeringLimit(0.0f) - pi / 600.0f - pi / 3000.0f, 1e-6f);
    // Two returns of pi/600 give pi/300; the full stick adds no turn under the free camera.
    keys(DrivingKeys{.steer = 1.0f}, 0.0f, true);              // the free camera: only the return
    EXPECT_NEAR(drive.steerAngle, 0.2f * steeringLimit(0.0f) - pi / 300.0f - pi / 3000.0f, 1e-6f);

    // Each run starts at half the limit on the opposite side. For 300 steps, through the return,
    // the crossing of zero and the clamp at the limit, the full stick and the key must agree at
    // every step.
    for (const float speed : {0.0f, 12.5f}) {
        for (const auto& [stick, key] : {std::pair{1.0f, DrivingKeys{.left = true}}, {-1.0f, DrivingKeys{.right = true}}}) {
            DriveState byKey, byStick;
            byKey.steerAngle = byStick.steerAngle = -0.5f * stick * steeringLimit(speed);
            for (int i = 0; i < 300; ++i) {
                applyDrivingKeys(key, DriveConditions{speed, false}, byKey, world);
                applyDrivingKeys(DrivingKeys{.steer = stick}, DriveConditions{speed, false}, byStick, world);
                ASSERT_NEAR(byStick.steerAngle, byKey.steerAngle, 1e-6f) << "step " << i << " stick " << stick;
            }
        }
    }
}

TEST_F(Control, SteeringGoesToTheFrontWheelsAndTheFinishBrakesAll)
{
    drive.steerAngle = 0.25f;
    // The false flag steers only the front wheels; the rear wheels stay at 0.
    applySteering(drive, world, false);
    EXPECT_EQ(world.frontLeftWheel->steerAngle(), 0.25f);
    EXPECT_EQ(world.frontRightWheel->steerAngle(), 0.25f);
    EXPECT_EQ(world.rearLeftWheel->steerAngle(), 0.0f);
    EXPECT_EQ(world.rearRightWheel->steerAngle(), 0.0f);

    keys(forward);
    // The true flag puts a 100000 brake on all wheels while the 200 motor torque from the key
    // stays.
    applySteering(drive, world, true);
    expectWheelTorques(200.0f, 100000.0f);
    EXPECT_EQ(drive.brakeTorque, 0.0f);  // the control values stay as they were
}

TEST(ResetKey, PutsTheCarOnTheLastPassedCheckpoint)
{
    CheckpointList checkpoints;
    checkpoints.positions = {Vector4(1, 2, 3), Vector4(40, 50, 60)};
    checkpoints.column0 = {Vector4(1, 0, 0), Vector4(0, 0, -1)};
    checkpoints.column1 = {Vector4(0, 1, 0), Vector4(0, 1, 0)};
    checkpoints.column2 = {Vector4(0, 0, 1), Vector4(1, 0, 0)};
    // The boxes lie far from the drive, so no checkpoint is newly passed, and lastPassed stays 1,
    // which is the checkpoint at (40, 50, 60).
    BoundingBox farAway;
    farAway.min = Vector4(5000, 5000, 5000);
    farAway.max = Vector4(5001, 5001, 5001);
    checkpoints.boxes = {farAway, farAway};
    checkpoints.passed = {true, true};
    checkpoints.count = 2;
    checkpoints.lastPassed = 1;
    TestDrive car(flatGround(100.0f), Vector4(0, 1000, 0), checkpoints);
    car.step(DrivingKeys{.forward = true}, 3);
    car.step(DrivingKeys{.reset = true});  // the step after the reset moves it by a fall of 1/60 s
    const physics::Pose pose = car.pose();
    EXPECT_NEAR(pose.position.x, 40, 1e-2f);
    EXPECT_NEAR(pose.position.z, 60, 1e-2f);
    // m[2][0] is the z of column 0, and checkpoint 1's column0 is (0, 0, -1).
    EXPECT_NEAR(pose.rotation.m[2][0], -1, 1e-3f);  // column 0 is the car's left axis
    EXPECT_EQ(car.sim.drive().motorTorque, 0.0f);
}

TEST(RollForces, PushDownBy8AndLiftTheLeftSideInHardRightTurns)
{
    struct Case {
        float steerTimesSpeed, left, right;
    };
    // With 1 as the second argument, each pair sums to -4. Positive inputs from 1 up give (-4, 0);
    // negative inputs s give (-2 - 3s, -2 + 3s), for example -3 gives (7, -11).
    for (const Case c : {Case{0, -2, -2}, Case{1, -4, 0}, Case{2, -4, 0}, Case{-1, 1, -5}, Case{-3, 7, -11}}) {
        const RollForces f = rollForces(c.steerTimesSpeed, 1.0f);
        EXPECT_FLOAT_EQ(f.left, c.left) << c.steerTimesSpeed;
        EXPECT_FLOAT_EQ(f.right, c.right) << c.steerTimesSpeed;
    }
}

TEST(CarCamera, ChaseAndEgoViewsOfACarAtTheOrigin)
{
    PhysicsWorld world(flatGround(100.0f), Vector4(0, 0, 0));
    const physics::Pose pose = world.chassis->pose();
    CarView camera = carView(pose, CameraView::NearChase);
    const auto expect = [](const Vector4& v, float x, float y, float z) {
        EXPECT_NEAR(v.x, x, 1e-5f);
        EXPECT_NEAR(v.y, y, 1e-5f);
        EXPECT_NEAR(v.z, z, 1e-5f);
        EXPECT_EQ(v.w, 1.0f);
    };
    // The car faces world -x, so the chase eye sits 8 behind it and 3.8 up, looking at a point 1
    // ahead and 3.3 up.
    expect(camera.eye, 8, 3.8f, 0);
    expect(camera.center, -1, 3.3f, 0);
    expect(camera.up, 0, 1, 0);
    camera = carView(pose, CameraView::Driver);
    // The driver's eye is at the pose's origin, looking 1 unit ahead along -x.
    expect(camera.eye, 0, 0, 0);
    expect(camera.center, -1, 0, 0);
    expect(camera.up, 0, 1, 0);
}

TEST(WheelSpin, AWheelTurningAt10For36StepsHasTurned360Degrees)
{
    TestDrive car(flatGround(100.0f), Vector4(0, 1000, 0));  // wheels in the air
    for (physics::Wheel* wheel : car.world.wheels()) wheel->setAxleSpeed(10.0f);
    car.step(DrivingKeys{}, 36);
    // The expected 360 is 10 times 36.
    for (float spin : car.sim.drive().wheelSpin) EXPECT_NEAR(spin, 360.0f, 1e-3f);
}
