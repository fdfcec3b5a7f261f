// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include "math/Vector4.h"

// An axis-aligned box. The empty box has min at +10000 and max at -10000, so the
// first point extended into it sets both corners; geometry must lie within +-10000.
struct BoundingBox {
    Vector4 min{10000.0f, 10000.0f, 10000.0f};
    Vector4 max{-10000.0f, -10000.0f, -10000.0f};
    Vector4 center{0.0f, 0.0f, 0.0f};
    float largestExtent = 0.0f;

    // Grows the box by `count` points stored 16 bytes apart (x, y, z and an ignored float).
    void extend(const float* points, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const float* p = points + 4 * i;
            if (p[0] > max.x) max.x = p[0];
            if (p[1] > max.y) max.y = p[1];
            if (p[2] > max.z) max.z = p[2];
            if (p[0] < min.x) min.x = p[0];
            if (p[1] < min.y) min.y = p[1];
            if (p[2] < min.z) min.z = p[2];
        }
    }

    void computeCenter()
    {
        const float ex = max.x - min.x;
        const float ey = max.y - min.y;
        const float ez = max.z - min.z;
        largestExtent = std::max({ex, ey, ez});
        center.x = min.x + ex / 2.0f;
        center.y = min.y + ey / 2.0f;
        center.z = min.z + ez / 2.0f;
    }

    // Where the segment from `from` to `to` first touches the box, as a fraction of its length:
    // 0 when `from` is already inside, 1 when the segment misses the box.
    float entryFraction(const Vector4& from, const Vector4& to) const
    {
        const float start[3] = {from.x, from.y, from.z};
        const float end[3] = {to.x, to.y, to.z};
        const float low[3] = {min.x, min.y, min.z};
        const float high[3] = {max.x, max.y, max.z};
        float enter = 0.0f, leave = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float d = end[axis] - start[axis];
            if (d == 0.0f) {
                if (start[axis] < low[axis] || start[axis] > high[axis]) return 1.0f;
                continue;
            }
            const float t0 = (low[axis] - start[axis]) / d;
            const float t1 = (high[axis] - start[axis]) / d;
            enter = std::max(enter, std::min(t0, t1));
            leave = std::min(leave, std::max(t0, t1));
        }
        return enter <= leave ? enter : 1.0f;
    }

    // Faces belong to the box; a coordinate that is not a number fails no test.
    bool contains(const Vector4& p) const
    {
        if (p.x > max.x || p.x < min.x) return false;
        if (p.y > max.y || p.y < min.y) return false;
        if (p.z > max.z || p.z < min.z) return false;
        return true;
    }
};
