// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/CarModel.h"
#include "content/TextureTable.h"
#include "math/Matrix4.h"
#include "platform/physics/Pose.h"

// Where the car model's parts are drawn this frame. Wheel order everywhere: front-left,
// front-right, rear-left, rear-right.
struct CarPoses {
    physics::Pose wheels[4];
    physics::Pose chassis;
};

// The pose as a GL matrix: R in the upper-left 3x3, t in the last column.
Matrix4 poseMatrix(const physics::Pose& pose);

// Draws the car's meshes with vertex arrays: meshes 1 to 4 at their wheels, turned by
// their spin (degrees) and, for the front pair, by `steer` (radians); every other mesh with
// the chassis.
void drawCar(const TextureTable& textures, const CarModel& car, const CarPoses& poses, const float spin[4],
             float steer);
