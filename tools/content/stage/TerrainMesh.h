// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "mesh/MeshPart.h"
#include "stage/Terrain.h"

namespace world {

// The ground as square chunks, finer near the road where the player looks and coarser
// far off, each chunk split by ground kind (grass, alpine meadow, rock, snow, shore)
// chosen per triangle by height and slope. Skirts along chunk edges hide the cracks
// between chunks of different fineness.
std::vector<MeshPart> makeTerrainParts(const Terrain& terrain);

// The terrain chunk a point lies in (row-major), for grouping scenery with the ground
// it stands on so that both are culled together.
int terrainChunkOf(double x, double z);

} // namespace world
