// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/ResetCar.h"

void resetCar(DriveState& drive, PhysicsWorld& physics, const Vector4& position, const Orientation& orientation)
{
    drive.steerAngle = 0.0f;
    drive.motorTorque = 0.0f;
    // Wheels are handled on the left side first, front then rear; every axle speed is zeroed
    // before any motor torque is cleared.
    physics::Wheel* const order[] = {physics.frontLeftWheel, physics.rearLeftWheel, physics.frontRightWheel,
                                     physics.rearRightWheel};
    for (physics::Wheel* wheel : order) {
        wheel->setAxleSpeed(0.0f);
    }
    for (physics::Wheel* wheel : order) {
        wheel->setMotorTorque(0.0f);
    }
    physics::Mat3 rotation;
    // The orientation is copied element by element into the engine's rotation, with row r and
    // column c kept in place.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            rotation.m[r][c] = orientation.m[r][c];
        }
    }
    // The chassis is put to sleep before its pose is set; then a force of 8 upward at local height
    // 0.65 is queued.
    physics.chassis->sleep();
    physics.chassis->setPose(physics::Pose{rotation, physics::Vec3{position.x, position.y, position.z}});
    physics.chassis->addForceAtLocalPoint(physics::Vec3{0.0f, 8.0f, 0.0f}, physics::Vec3{0.0f, 0.65f, 0.0f});
}
