// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our layer over the mesh simplifier library (meshoptimizer).
#include <cstdint>
#include <vector>

namespace platform {

// A coarser triangle list over the same vertices.
struct Simplified {
    std::vector<int32_t> indices;  // three per triangle, into the vertices given
    float error = 0.0f;            // how far its surface strays from the full one, in position units
};

// The fewest triangles the simplifier finds whose surface stays within `maxError` (in the
// positions' own units) of the triangle list `indices` over `vertexCount` positions stored 16
// bytes apart (x, y, z and an ignored float). Vertices on an open edge of the mesh never move
// or go, so a neighbour drawn at another detail meets it without a crack.
Simplified simplifyWithin(const float* positions, int32_t vertexCount, const std::vector<int32_t>& indices,
                          float maxError);

}  // namespace platform
