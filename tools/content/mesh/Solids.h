// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "mesh/MeshPart.h"

namespace world {

// Flat convex polygon with corners in order around it, facing `normal`. Texture
// coordinates are the corners' positions in the face plane divided by `tile`.
void addFace(MeshPart& part, const std::vector<Vec3>& corners, const Vec3& normal, double tile);

// Box around `centre` with half-extent vectors along its three axes.
void addBox(MeshPart& part, const Vec3& centre, const Vec3& halfX, const Vec3& halfY, const Vec3& halfZ,
            double tile);

// Axis-aligned box from `low` to `high`.
void addBlock(MeshPart& part, const Vec3& low, const Vec3& high, double tile);

// Smooth-sided frustum from `base` along `axis`, radius `bottom` tapering to `top`
// (0 makes a cone), with optional flat caps. The texture wraps once around.
void addTube(MeshPart& part, const Vec3& base, const Vec3& axis, double bottom, double top, int sides, bool caps,
             double vTile);

} // namespace world
