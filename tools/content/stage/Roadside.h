// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "stage/Course.h"
#include "stage/SceneryGroups.h"
#include "stage/Terrain.h"
#include "stage/WallPlan.h"

namespace world {

// Boulders strewn beside the road.
void scatterBoulders(SceneryGroups& groups, const Course& course, const Terrain& terrain);

// White reflector posts on top of both walls.
void plantPosts(SceneryGroups& groups, const Course& course, const WallPlan& walls);

// Boards on the outer wall of every tight bend, facing the road.
void warnHairpins(SceneryGroups& groups, const Course& course, const WallPlan& walls);

} // namespace world
