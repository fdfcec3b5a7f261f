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

    // Faces belong to the box; a coordinate that is not a number fails no test.
    bool contains(const Vector4& p) const
    {
        if (p.x > max.x || p.x < min.x) return false;
        if (p.y > max.y || p.y < min.y) return false;
        if (p.z > max.z || p.z < min.z) return false;
        return true;
    }
};
