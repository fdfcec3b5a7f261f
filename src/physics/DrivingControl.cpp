// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/DrivingControl.h"
#include <algorithm>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

void applyTorques(const DriveState& drive, PhysicsWorld& physics)
{
    for (physics::Wheel* wheel : physics.wheels()) {
        wheel->setMotorTorque(drive.motorTorque);
    }
    for (physics::Wheel* wheel : physics.wheels()) {
        wheel->setBrakeTorque(drive.brakeTorque);
    }
}

bool allAxleSpeeds(const PhysicsWorld& physics, bool (*test)(float))
{
    const auto wheels = physics.wheels();
    return std::all_of(wheels.begin(), wheels.end(), [test](const physics::Wheel* w) { return test(w->axleSpeed()); });
}

float meanAxleSpeed(const PhysicsWorld& physics)
{
    float sum = 0.0f;
    for (const physics::Wheel* wheel : physics.wheels()) {
        sum += wheel->axleSpeed();
    }
    return sum / 4.0f;
}

void accelerate(DriveState& drive, PhysicsWorld& physics)
{
    if (drive.motorTorque < 0.0f) {
        drive.motorTorque = 0.0f;
    }
    if (allAxleSpeeds(physics, [](float s) { return s < 150.0f; })) {
        drive.motorTorque += 200.0f;
    } else {
        drive.motorTorque /= 2.0f;
    }
    drive.brakeTorque = meanAxleSpeed(physics) < 0.0f ? 25000.0f : 0.0f;
    applyTorques(drive, physics);
}

void reverse(DriveState& drive, PhysicsWorld& physics)
{
    if (drive.motorTorque > 0.0f) {
        drive.motorTorque = 0.0f;
    }
    if (allAxleSpeeds(physics, [](float s) { return s > -80.0f; })) {
        drive.motorTorque -= 100.0f;
    } else {
        drive.motorTorque /= 2.0f;
    }
    drive.brakeTorque = meanAxleSpeed(physics) > 0.0f ? 25000.0f : 0.0f;
    applyTorques(drive, physics);
}

// Steering per 1/60 s step: A turns left by pi/1200, faster than D turns right (pi/3000); a
// released key returns by pi/600, so a full lock of pi/6 straightens in a third of a second.
constexpr float leftRate = pi / 1200.0f, rightRate = pi / 3000.0f, backRate = pi / 600.0f;

void steerByKeys(const DrivingKeys& keys, const DriveConditions& when, float& steerAngle)
{
    const float limit = steeringLimit(when.speed);
    if (!when.freeCameraOn && keys.left) {
        steerAngle = std::min(steerAngle + leftRate, limit);
    }
    if (!keys.left && steerAngle > 0.0f) {
        steerAngle = std::max(steerAngle - backRate, 0.0f);
    }
    if (!when.freeCameraOn && keys.right) {
        steerAngle = std::max(steerAngle - rightRate, -limit);
    }
    if (!keys.right && steerAngle < 0.0f) {
        steerAngle = std::min(steerAngle + backRate, 0.0f);
    }
}

// A stick sets a target, its share of the limit, reached at the keys' rates: turning towards
// it as A or D would, and easing back towards straight at the return rate, never past it. A
// stick held fully over steers exactly as the key held.
void steerToTarget(float target, float& steerAngle)
{
    if (target > 0.0f && steerAngle < target) {
        steerAngle = std::min(steerAngle + leftRate, target);
    }
    const float leftmost = std::max(target, 0.0f);
    if (steerAngle > leftmost) {
        steerAngle = std::max(steerAngle - backRate, leftmost);
    }
    if (target < 0.0f && steerAngle > target) {
        steerAngle = std::max(steerAngle - rightRate, target);
    }
    const float rightmost = std::min(target, 0.0f);
    if (steerAngle < rightmost) {
        steerAngle = std::min(steerAngle + backRate, rightmost);
    }
}

void steer(const DrivingKeys& keys, const DriveConditions& when, float& steerAngle)
{
    if (keys.steer == 0.0f) {
        steerByKeys(keys, when, steerAngle);
        return;
    }
    steerToTarget(when.freeCameraOn ? 0.0f : keys.steer * steeringLimit(when.speed), steerAngle);
}

}  // namespace

float steeringLimit(float speed)
{
    return pi / 6.0f - speed * 0.02094395102393184f;
}

void applyDrivingKeys(const DrivingKeys& keys, const DriveConditions& when, DriveState& drive,
                      PhysicsWorld& physics)
{
    if (!when.freeCameraOn && keys.forward) {
        accelerate(drive, physics);
    }
    if (!when.freeCameraOn && keys.backward) {
        reverse(drive, physics);
    }
    if (keys.brake) {
        drive.motorTorque = 0.0f;
        drive.brakeTorque = 150000.0f;
        applyTorques(drive, physics);
    }
    steer(keys, when, drive.steerAngle);
}

void applySteering(const DriveState& drive, PhysicsWorld& physics, bool raceFinished)
{
    physics.frontLeftWheel->setSteerAngle(drive.steerAngle);
    physics.frontRightWheel->setSteerAngle(drive.steerAngle);
    if (raceFinished) {
        for (physics::Wheel* wheel : physics.wheels()) {
            wheel->setBrakeTorque(100000.0f);
        }
    }
}
