// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "stage/Course.h"
#include "mesh/MeshPart.h"
#include "stage/WallPlan.h"

namespace world {

// The drivable surface: the asphalt as one part, and the gravel verges and the walls
// that close the road on both sides (as high as `plan` says) and at both ends, each cut
// into `pieces` parts along the course.
struct RoadParts {
    MeshPart asphalt;                // the road the car drives on
    std::vector<MeshPart> verges;    // collide
    std::vector<MeshPart> walls;     // collide; their tops face down and are not drawn
    std::vector<MeshPart> wallTops;  // drawn over the walls' tops, no collision
};

RoadParts makeRoadParts(const Course& course, const WallPlan& plan, int pieces);

} // namespace world
