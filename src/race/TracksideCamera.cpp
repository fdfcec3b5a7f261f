// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/TracksideCamera.h"
#include <limits>

namespace {

constexpr float besideRoad = 16.0f;  // off the checkpoint's point, across the road
constexpr float aboveRoad = 7.0f;

} // namespace

TracksideShot tracksideShot(const CheckpointList& course, const Vector4& car)
{
    TracksideShot shot;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < course.count; ++i) {
        const float distance = (course.positionAt(i) - car).length();
        if (distance < nearest) {
            nearest = distance;
            shot.checkpoint = i;
        }
    }
    // The checkpoint's first orientation column points across the road.
    const Vector4 across = course.column0[static_cast<std::size_t>(shot.checkpoint)];
    const Vector4 at = course.positionAt(shot.checkpoint);
    shot.eye = Vector4(at.x + across.x * besideRoad, at.y + aboveRoad, at.z + across.z * besideRoad);
    return shot;
}
