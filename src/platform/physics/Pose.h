// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace physics {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A 3x3 rotation, row r column c at m[r][c].
struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

// A rotation of `degrees` about the unit `axis`.
Quat quatFromAngleAxis(float degrees, const Vec3& axis);

// The unit quaternion of a rotation matrix, and back.
Quat quatFromRotation(const Mat3& r);
Mat3 rotationFromQuat(const Quat& q);

// A rigid placement: rotate, then translate.
struct Pose {
    Mat3 rotation;
    Vec3 position;
};

}  // namespace physics
