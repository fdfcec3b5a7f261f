// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/EdgeShapes.h"
#include <algorithm>
#include <cmath>
#include "pictures/Image.h"

float edgeCoverage(float inside, float pixelSize)
{
    // The coverage ramps linearly over one pixel. An inside value of 0 gives 0.5. With pixelSize
    // 1, inside 0.25 gives 0.75 and inside 0.5 or more gives 1.
    return clamp01(inside / pixelSize + 0.5f);
}

float segmentDistance(float x, float y, float ax, float ay, float bx, float by)
{
    const float abX = bx - ax;
    const float abY = by - ay;
    // t is the point's projection on the segment as a fraction of its length, clamped to 0…1.
    // Points beyond either end therefore measure to that endpoint.
    const float t = clamp01(((x - ax) * abX + (y - ay) * abY) / (abX * abX + abY * abY));
    return std::hypot(x - (ax + abX * t), y - (ay + abY * t));
}

float roundedBoxInside(float x, float y, float left, float top, float right, float bottom, float radius)
{
    const float halfWidth = (right - left) / 2 - radius;
    const float halfHeight = (bottom - top) / 2 - radius;
    const float qx = std::abs(x - (left + right) / 2) - halfWidth;
    const float qy = std::abs(y - (top + bottom) / 2) - halfHeight;
    // This is the distance outside the box shrunk by `radius`, negative inside. Subtracting it
    // from `radius` rounds the corners and makes inside positive.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return radius - outside;
}
