// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "stage/SceneryGroups.h"
#include "stage/Terrain.h"

namespace world {

// Fir forests in patches, denser near the road, none on cliffs, above the tree line or
// on the shore.
void plantForests(SceneryGroups& groups, const Terrain& terrain);

} // namespace world
