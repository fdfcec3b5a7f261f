// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "stage/Course.h"
#include "mesh/MeshPart.h"
#include "stage/Terrain.h"
#include "stage/WallPlan.h"

namespace world {

// Everything beside the road that the car never touches: fir forests, boulders, reflector
// posts on the walls, hairpin warning boards, chalets, the grandstand at the start and
// the lake's water marker.
// Grouped per terrain chunk and look, so each group is culled with its ground.
std::vector<MeshPart> makeSceneryParts(const Course& course, const Terrain& terrain, const WallPlan& walls);

} // namespace world
