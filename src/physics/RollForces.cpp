// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/RollForces.h"

RollForces rollForces(float steer, float speed)
{
    float left = -2.0f - 3.0f * steer * speed;
    if (left < -4.0f) {
        left = -4.0f;
    }
    return RollForces{left, -4.0f - left};
}

void addRollForces(physics::Body& chassis, float steer, float speed)
{
    const RollForces f = rollForces(steer, speed);
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, f.left, 0.0f}, physics::Vec3{1.5f, -0.85f, 3.0f});
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, f.left, 0.0f}, physics::Vec3{1.5f, -0.85f, -3.0f});
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, f.right, 0.0f}, physics::Vec3{-1.5f, -0.85f, 3.0f});
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, f.right, 0.0f}, physics::Vec3{-1.5f, -0.85f, -3.0f});
}
