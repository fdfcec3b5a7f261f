// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Pose.h"
#include <cmath>

namespace physics {

Quat quatFromAngleAxis(float degrees, const Vec3& axis)
{
    // Degrees become radians through pi/180, then halved. 90 degrees gives half ≈ 0.785, so sin
    // and cos are both ≈ 0.707.
    const float half = degrees * 0.017453292f * 0.5f;
    const float s = std::sin(half);
    // The quaternion has unit length only when the axis does.
    return Quat{axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat quatFromRotation(const Mat3& r)
{
    // Taken from the largest of w, x, y and z, so the divisor never comes near zero.
    const auto& m = r.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    Quat q;
    // A positive trace means w dominates. For the identity the trace is 3, s is 4 and the result
    // is (0, 0, 0, 1).
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(1.0f + trace);
        q = Quat{(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = 2.0f * std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]);
        q = Quat{0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        const float s = 2.0f * std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]);
        q = Quat{(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]);
        q = Quat{(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q;
}

Mat3 rotationFromQuat(const Quat& q)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat3 r;
    // The usual expansion for a unit quaternion; (0, 0, 0, 1) gives the identity.
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y - z * w);
    r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w);
    r.m[2][1] = 2 * (y * z + x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

}  // namespace physics
