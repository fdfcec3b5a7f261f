// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DetailChoice.h"
#include <algorithm>
#include <cmath>

float distanceToBox(const BoundingBox& box, const Vector4& eye)
{
    // Per axis this is the gap beyond the box, or 0 within its extent: for box x 0..10 and eye x
    // 13, max(-13, 0, 3) = 3.
    const float dx = std::max({box.min.x - eye.x, 0.0f, eye.x - box.max.x});
    const float dy = std::max({box.min.y - eye.y, 0.0f, eye.y - box.max.y});
    const float dz = std::max({box.min.z - eye.z, 0.0f, eye.z - box.max.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float levelDistance(const Mesh& mesh, int level)
{
    // Solves error * pixelsPerUnit / distance = allowedPixels for distance; an error of 0.01 gives
    // about 13.7 units.
    return mesh.levels[static_cast<std::size_t>(level)].error * pixelsPerUnit / allowedPixels;
}

int detailLevel(const Mesh& mesh, const Vector4& eye)
{
    if (mesh.levels.empty()) return -1;
    // Inside the box this is 0, so only a level with zero error can be chosen there.
    const float distance = distanceToBox(mesh.bounds, eye);
    // The levels' errors rise, so the last one near enough to use is the coarsest.
    int level = -1;
    while (level + 1 < static_cast<int>(mesh.levels.size()) && levelDistance(mesh, level + 1) <= distance) ++level;
    return level;
}
