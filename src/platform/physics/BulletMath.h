// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <LinearMath/btTransform.h>
#include "platform/physics/Pose.h"

// Conversions between the layer's plain value types and the library's own.
namespace physics {

inline btVector3 toBullet(const Vec3& v)
{
    return btVector3(v.x, v.y, v.z);
}

inline Vec3 fromBullet(const btVector3& v)
{
    // btScalar may be double; each component is narrowed to float.
    return Vec3{float(v.x()), float(v.y()), float(v.z())};
}

inline btMatrix3x3 toBullet(const Mat3& r)
{
    // btMatrix3x3 takes its nine values row by row, which matches m[r][c].
    return btMatrix3x3(r.m[0][0], r.m[0][1], r.m[0][2], r.m[1][0], r.m[1][1], r.m[1][2], r.m[2][0],
                       r.m[2][1], r.m[2][2]);
}

inline Pose fromBullet(const btTransform& t)
{
    Pose pose;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Indexing the basis gives row r, so element [r][c] lands in the same place in Mat3.
            pose.rotation.m[r][c] = float(t.getBasis()[r][c]);
        }
    }
    pose.position = fromBullet(t.getOrigin());
    return pose;
}

}  // namespace physics
