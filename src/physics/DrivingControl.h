#pragma once
#include "app/DrivingKeys.h"
#include "physics/PhysicsWorld.h"
#include "race/CheckpointList.h"

// What the driving control reads of the game this frame.
struct DriveConditions {
    float speed = 0.0f;  // the speedometer's speed value of the previous frame
    float fps = 60.0f;
    bool freeCameraOn = false;
};

// The largest steering angle at `speed`: pi/6, falling to 0 at speed 25 and below 0 beyond.
float steeringLimit(float speed);

// One frame of the driving keys: W, S, A and D act only in car mode; Space, R (back to the
// last passed checkpoint) and the return of the steering towards straight in both modes.
// Changes the drive values and hands the torques to all four wheels.
void applyDrivingKeys(const DrivingKeys& keys, const DriveConditions& when, PhysicsWorld& physics,
                      const CheckpointList& checkpoints);

// Turns the front wheels to steerAngle; once the race is finished every wheel brakes
// with 100000 whatever the keys say.
void applySteering(PhysicsWorld& physics, bool raceFinished);
