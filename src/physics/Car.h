// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/physics/Body.h"
#include "platform/physics/Scene.h"

class PhysicsWorld;

// What createWheel needs to know of one wheel.
struct WheelSetup {
    physics::Vec3 position;  // attach point in the car frame
    float radius = 0.0f;
    float suspensionTravel = 0.0f;
    float springStiffness = 0.0f;
    float springBias = 0.0f;
};

// Builds the car at `position`, turned by `headingDegrees` about +y, and stores its four
// wheels in `world`. Car frame: +z forward, +y up, +x left.
physics::Body* createCar(PhysicsWorld& world, const physics::Vec3& position, float headingDegrees);

// A dynamic box; `size` is (length, height, width) along (z, y, x).
physics::Body* createChassisBox(physics::Scene& scene, const physics::Vec3& position, const physics::Vec3& size,
                                float density);

// Adds a wheel to `actor`; the world's wheel material is made on the first call.
physics::Wheel* createWheel(PhysicsWorld& world, physics::Body& actor, const WheelSetup& setup);
