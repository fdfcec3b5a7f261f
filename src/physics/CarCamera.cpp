// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/CarCamera.h"

namespace {

// The first row of the inverse of `r`, or of the identity when `r` is singular: for a
// rotation, the car's left axis in world coordinates.
Vector4 firstInverseRow(const physics::Mat3& r)
{
    const auto& m = r.m;
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c01 = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    const float c02 = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    const float det = m[0][0] * c00 + m[1][0] * c01 + m[2][0] * c02;
    if (det == 0.0f) {
        return Vector4(1.0f, 0.0f, 0.0f);
    }
    return Vector4(c00 / det, c01 / det, c02 / det);
}

}  // namespace

CarView carView(const physics::Pose& chassis, bool egoCamera)
{
    const Vector4 a = firstInverseRow(chassis.rotation);
    const physics::Vec3& t = chassis.position;
    if (egoCamera) {
        const auto& r = chassis.rotation.m;
        return CarView{Vector4(t.x, t.y, t.z), Vector4(t.x - a.z, t.y + a.y, t.z + a.x),
                       Vector4(-r[1][2], r[1][1], r[1][0])};
    }
    return CarView{Vector4(t.x + 8.0f * a.z, t.y + 3.8f, t.z - 8.0f * a.x),
                   Vector4(t.x - a.z, t.y + a.y + 3.3f, t.z + a.x), Vector4(0.0f, 1.0f, 0.0f)};
}
