// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/Model.h"
#include "render/DisplayLists.h"

// Per-mesh world resources, made once at start-up.

// Each mesh's bounding box, centre and largest extent, for culling.
void computeWorldBounds(Model& world);
// Each mesh's positions, texture coordinates and normals in buffer objects; needs the
// buffer entry points looked up.
void buildWorldBuffers(Model& world);
// Two display lists per mesh: its corners in immediate mode, and one draw from its arrays.
void buildWorldLists(const Model& world, DisplayLists& lists);
// Deletes what the two above made, before another world takes this one's place.
void releaseWorldBuffers(Model& world);
void releaseWorldLists(DisplayLists& lists);
