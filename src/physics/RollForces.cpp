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

void addRightingForces(physics::Body& chassis)
{
    constexpr float freeTilt = 0.8f;   // the up axis's height below which the car is righted (about 37 degrees)
    constexpr float strength = 200.0f; // the push per unit of that height lost
    constexpr float overturned = -0.35f; // past about 110 degrees the car is over: it stays (R puts it back)
    const physics::Mat3 r = chassis.pose().rotation;
    const float lost = freeTilt - r.m[1][1];
    if (lost <= 0.0f || r.m[1][1] < overturned) return;
    // The side whose local x points up is pushed down, the other up: a couple about the car's length.
    const float push = strength * lost * (r.m[1][0] > 0.0f ? -1.0f : 1.0f);
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, push, 0.0f}, physics::Vec3{1.5f, 0.0f, 0.0f});
    chassis.addForceAtLocalPoint(physics::Vec3{0.0f, -push, 0.0f}, physics::Vec3{-1.5f, 0.0f, 0.0f});
}
