// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Wheel.h"
#include "platform/physics/Body.h"

namespace physics {

void Wheel::setAxleSpeed(float speed)
{
    // Both values are set, so axleSpeed() returns the new speed at once instead of waiting for the
    // next publish().
    spin = speed;
    publishedAxleSpeed_ = speed;
}

Pose Wheel::pose() const
{
    Pose pose = body_.pose();
    const Mat3& r = pose.rotation;
    const Vec3& a = desc_.position;
    // The attach point is rotated into world axes and added to the body's position; the rotation
    // is left as it is. With an identity rotation, attach (1, 0, 2) moves the position by (1, 0,
    // 2).
    pose.position.x += r.m[0][0] * a.x + r.m[0][1] * a.y + r.m[0][2] * a.z;
    pose.position.y += r.m[1][0] * a.x + r.m[1][1] * a.y + r.m[1][2] * a.z;
    pose.position.z += r.m[2][0] * a.x + r.m[2][1] * a.y + r.m[2][2] * a.z;
    return pose;
}

}  // namespace physics
