// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "math/Vector4.h"

// A 4x4 matrix in OpenGL's column-major layout: row r, column c is m[4 * c + r].
struct Matrix4 {
    float m[16] = {};

    static Matrix4 identity()
    {
        Matrix4 result;
        result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
        return result;
    }

    // Transforms v as a point (its w taken as 1) and divides by the resulting w.
    // Callers pass affine matrices, so the division is not guarded.
    void transformPoint(Vector4& v) const
    {
        const float x = v.x, y = v.y, z = v.z;
        const float tx = x * m[0] + y * m[4] + z * m[8] + m[12];
        const float ty = x * m[1] + y * m[5] + z * m[9] + m[13];
        const float tz = x * m[2] + y * m[6] + z * m[10] + m[14];
        const float tw = x * m[3] + y * m[7] + z * m[11] + m[15];
        v = Vector4(tx / tw, ty / tw, tz / tw);
    }
};
