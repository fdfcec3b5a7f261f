#pragma once
#include <vector>

#include "world/Course.h"
#include "world/MeshPart.h"

namespace world {

// The drivable surface: the asphalt as one part, and the gravel verges and the walls
// that close the road on both sides and at both ends, each cut into `pieces` parts
// along the course (verges first, then walls).
struct RoadParts {
    MeshPart asphalt;
    std::vector<MeshPart> verges;
    std::vector<MeshPart> walls;
};

RoadParts makeRoadParts(const Course& course, int pieces);

} // namespace world
