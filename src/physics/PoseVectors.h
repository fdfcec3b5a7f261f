// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physics layer's points and poses as the game's vectors. Depends on math and the
// physics platform layer's pose.
#include "math/Vector4.h"
#include "platform/physics/Pose.h"

inline Vector4 toVector(const physics::Vec3& v) { return Vector4(v.x, v.y, v.z); }

// The car's forward axis in the world: the third column of its rotation.
inline Vector4 forwardOf(const physics::Pose& pose)
{
    return Vector4(pose.rotation.m[0][2], pose.rotation.m[1][2], pose.rotation.m[2][2]);
}
