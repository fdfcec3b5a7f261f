// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "math/Vector4.h"
#include "physics/CarCamera.h"
#include "platform/physics/Pose.h"

// An eye looking at a point. yaw is the heading (the horizontal look direction is
// (cos yaw, 0, sin yaw)); pitch is the height of the look-at point one unit ahead.
// Every move takes a divisor of fps / 20, so 10 / divisor units per frame is 200 units a second.
class Camera {
public:
    // Above the car's `start`, looking along +x and down.
    void reset(const Vector4& start);
    void moveForward(float divisor);
    void strafeRight(float divisor);
    void strafeLeft(float divisor);
    void moveUp(float divisor);
    void moveDown(float divisor);
    // Looks from `from` at `to` with `upward` up; the heading and pitch follow the look.
    void lookAt(const Vector4& from, const Vector4& to, const Vector4& upward);
    // Turns by the cursor's offset from the screen centre and puts the cursor back there.
    void mouseLook();

    Vector4 eye;
    Vector4 center;
    Vector4 up;
    float yaw = 0.0f;
    float pitch = 0.0f;
};

// Puts the car camera where the car's `view` is, its heading and pitch those of its look, so
// the lens flare and a free camera taken over from it look the same way.
void placeCarCamera(Camera& camera, const physics::Pose& chassis, CameraView view);
