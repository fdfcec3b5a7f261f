// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "physics/DriveState.h"
#include "physics/DrivingKeys.h"
#include "physics/PhysicsWorld.h"

// What the driving control reads of the game in this step.
struct DriveConditions {
    float speed = 0.0f;         // the speed value of the previous step
    bool freeCameraOn = false;  // W, S, A and D fly the free camera instead of driving
};

// The largest steering angle at `speed`: pi/6, falling to 0 at speed 25 and below 0 beyond.
float steeringLimit(float speed);

// One 1/60 s step of the driving keys: W, S, A and D (or a stick's steering target) act only
// in car mode; Space and the return of the steering towards straight in both modes. Changes
// `drive` and hands the torques to all four wheels. R (back to the last passed checkpoint) is the caller's, who knows the course.
void applyDrivingKeys(const DrivingKeys& keys, const DriveConditions& when, DriveState& drive,
                      PhysicsWorld& physics);

// Turns the front wheels to the steering angle; once the race is finished every wheel brakes
// with 100000 whatever the keys say.
void applySteering(const DriveState& drive, PhysicsWorld& physics, bool raceFinished);
