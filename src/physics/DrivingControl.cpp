#include "physics/DrivingControl.h"
#include <algorithm>
#include <numbers>
#include "physics/DriveValues.h"
#include "physics/ResetCar.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

void applyTorques(PhysicsWorld& physics)
{
    for (physics::Wheel* wheel : physics.wheels()) {
        wheel->setMotorTorque(motorTorque);
    }
    for (physics::Wheel* wheel : physics.wheels()) {
        wheel->setBrakeTorque(brakeTorque);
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

void accelerate(PhysicsWorld& physics)
{
    if (motorTorque < 0.0f) {
        motorTorque = 0.0f;
    }
    if (allAxleSpeeds(physics, [](float s) { return s < 150.0f; })) {
        motorTorque += 200.0f;
    } else {
        motorTorque /= 2.0f;
    }
    brakeTorque = meanAxleSpeed(physics) < 0.0f ? 25000.0f : 0.0f;
    applyTorques(physics);
}

void reverse(PhysicsWorld& physics)
{
    if (motorTorque > 0.0f) {
        motorTorque = 0.0f;
    }
    if (allAxleSpeeds(physics, [](float s) { return s > -80.0f; })) {
        motorTorque -= 100.0f;
    } else {
        motorTorque /= 2.0f;
    }
    brakeTorque = meanAxleSpeed(physics) > 0.0f ? 25000.0f : 0.0f;
    applyTorques(physics);
}

// Steering: A turns left faster than D turns right; a released key returns at 2 pi / 20 a second.
void steer(const DrivingKeys& keys, const DriveConditions& when)
{
    const float limit = steeringLimit(when.speed);
    if (!when.freeCameraOn && keys.left) {
        steerAngle = std::min(steerAngle + pi / (20.0f * when.fps), limit);
    }
    if (!keys.left && steerAngle > 0.0f) {
        steerAngle = std::max(steerAngle - 2.0f * pi / (20.0f * when.fps), 0.0f);
    }
    if (!when.freeCameraOn && keys.right) {
        steerAngle = std::max(steerAngle - pi / (50.0f * when.fps), -limit);
    }
    if (!keys.right && steerAngle < 0.0f) {
        steerAngle = std::min(steerAngle + 2.0f * pi / (20.0f * when.fps), 0.0f);
    }
}

}  // namespace

float steeringLimit(float speed)
{
    return pi / 6.0f - speed * 0.02094395102393184f;
}

void applyDrivingKeys(const DrivingKeys& keys, const DriveConditions& when, PhysicsWorld& physics,
                      const CheckpointList& checkpoints)
{
    if (!when.freeCameraOn && keys.forward) {
        accelerate(physics);
    }
    if (!when.freeCameraOn && keys.backward) {
        reverse(physics);
    }
    if (keys.brake) {
        motorTorque = 0.0f;
        brakeTorque = 150000.0f;
        applyTorques(physics);
    }
    steer(keys, when);
    if (keys.reset) {
        resetCar(physics, checkpoints.positionAt(checkpoints.lastPassed),
                 checkpoints.orientationAt(checkpoints.lastPassed));
    }
}

void applySteering(PhysicsWorld& physics, bool raceFinished)
{
    physics.frontLeftWheel->setSteerAngle(steerAngle);
    physics.frontRightWheel->setSteerAngle(steerAngle);
    if (raceFinished) {
        for (physics::Wheel* wheel : physics.wheels()) {
            wheel->setBrakeTorque(100000.0f);
        }
    }
}
