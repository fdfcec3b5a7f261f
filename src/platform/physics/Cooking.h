// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include "platform/physics/Stream.h"

namespace physics {

// Triangle soup as the caller holds it: points of three floats at `pointStride` bytes,
// triangles of three 32-bit vertex indices at `triangleStride` bytes.
struct TriangleMeshDesc {
    uint32_t vertexCount = 0;
    uint32_t triangleCount = 0;
    const void* points = nullptr;
    uint32_t pointStride = 0;
    const void* triangles = nullptr;
    uint32_t triangleStride = 0;
};

// Builds the mesh's collision tree and writes points, triangles and tree to `out`.
// Refuses (false, nothing written) a mesh without triangles or with an index out of range.
bool cookTriangleMesh(const TriangleMeshDesc& desc, Stream& out);

}  // namespace physics
