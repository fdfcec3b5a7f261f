// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "world/Course.h"
#include "world/SceneryGroups.h"
#include "world/Terrain.h"

namespace world {

// Chalets at the stage's places beside the road, where the ground leaves room.
void buildChalets(SceneryGroups& groups, const Course& course, const Terrain& terrain);

// Covered tiers on the left of the start straight, facing the road.
void buildGrandstand(SceneryGroups& groups, const Course& course);

} // namespace world
