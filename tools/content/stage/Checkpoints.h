// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "stage/Course.h"

namespace world {

// A checkpoint's reset pose: 2 units above the road centre, turned along the road
// (columns: the car's left, up and forward axes in world space).
struct CheckpointPose {
    Vec3 position;
    Vec3 left, up, forward;
};

// 0 at the car's start, 1 a short way ahead where the clock starts, then about every
// 200 units along the road with one at each hairpin's apex and one shortly before and after
// it (a driver who knows only the checkpoints sees the bend's shape), the last one at the
// finish.
std::vector<CheckpointPose> makeCheckpoints(const Course& course);

// The checkpoint file: the count, then one line of twelve numbers per checkpoint.
std::string checkpointFileText(const std::vector<CheckpointPose>& checkpoints);

} // namespace world
