// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// One polygon corner as expanded from the scene: position x, y, z, normal x, y, z and
// texture coordinates s, t (zero for untextured meshes).
using CornerVertex = std::array<double, 8>;

struct WeldedMesh {
    std::vector<CornerVertex> vertices;   // distinct corners, in order of first use
    std::vector<int32_t> cornerToVertex;  // per corner, its vertex
};

// Merges corners that are exactly equal (as doubles compare) into one vertex. The result
// is the same as searching the vertices found so far for each corner, in linear time.
WeldedMesh weldCorners(const std::vector<CornerVertex>& corners);

// The same merge by searching the vertices found so far, newest first, for each corner:
// quadratic, kept as the reference the tests and the loading benchmark compare with.
WeldedMesh weldLiterally(const std::vector<CornerVertex>& corners);
