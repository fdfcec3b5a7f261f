#pragma once
#include <cmath>
#include "app/Camera.h"
#include "app/DrivingKeys.h"
#include "physics/DriveValues.h"
#include "physics/DrivingControl.h"
#include "physics/PhysicsWorld.h"
#include "physics/VehicleUpdate.h"
#include "race/CheckpointList.h"

// Clears the program-wide drive values that every car test starts from.
inline void clearDriveValues()
{
    steerAngle = motorTorque = brakeTorque = 0.0f;
    for (float& spin : wheelSpin) spin = 0.0f;
}

// The car on a test ground, run frame by frame as the game runs it: driving keys, steering,
// then the vehicle step, with the speed value taken from the camera's motion like the
// speedometer does.
struct TestDrive {
    TestDrive(const Mesh& ground, const Vector4& start) : world(ground, start)
    {
        clearDriveValues();
        world.startStep(1.0f / 60.0f);
    }

    void frame(const DrivingKeys& keys, bool raceFinished = false)
    {
        applyDrivingKeys(keys, DriveConditions{speed, fps, false}, world, checkpoints);
        applySteering(world, raceFinished);
        advanceVehicle(world, camera, speed, false);
        speed = frames == 0 ? 0.0f : 4.0f * (camera.eye - lastEye).length();
        lastEye = camera.eye;
        ++frames;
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

    PhysicsWorld world;
    CheckpointList checkpoints;
    Camera camera;
    float speed = 0.0f;
    float fps = 60.0f;  // the steering keys act per frame, scaled by the measured frame rate
    Vector4 lastEye;
    int frames = 0;
};

inline float distance(const physics::Vec3& a, const physics::Vec3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
