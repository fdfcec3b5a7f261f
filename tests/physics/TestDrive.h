// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
#include <memory>
#include "physics/DrivingKeys.h"
#include "physics/PhysicsWorld.h"
#include "race/CheckpointList.h"
#include "sim/Simulation.h"

// The car on a test ground in the game's own simulation, stepped 1/60 s at a time.
struct TestDrive {
    TestDrive(const Mesh& ground, const Vector4& start, CheckpointList course = {})
        : sim(std::make_unique<PhysicsWorld>(ground, start), std::move(course)), world(sim.physics())
    {
    }

    // `count` steps with the same keys; true once the race has finished.
    bool step(const DrivingKeys& keys, int count = 1)
    {
        for (int i = 0; i < count; ++i) sim.step(StepInput{keys});
        return sim.race().finished;
    }

    physics::Pose pose() const { return world.chassis->pose(); }
    physics::Vec3 position() const { return pose().position; }
    // The y component of the car's up axis: 1 upright, below 0 on its roof.
    float upright() const { return pose().rotation.m[1][1]; }
    float groundSpeed() const
    {
        const physics::Vec3 v = world.chassis->linearVelocity();
        return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    }

    Simulation sim;
    PhysicsWorld& world;
};

inline float distance(const physics::Vec3& a, const physics::Vec3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
