// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Cooking.h"
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <vector>
#include "platform/physics/CookedFormat.h"
#include "platform/physics/Memory.h"

namespace physics {

namespace {

const uint32_t* triangleAt(const TriangleMeshDesc& desc, uint32_t t)
{
    // Strides are in bytes, so the offset is computed on a char pointer; widening to size_t keeps
    // t times stride from wrapping in 32 bits. Triangle 3 at stride 12 starts at byte 36.
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(desc.triangles) +
                                             size_t(t) * desc.triangleStride);
}

const float* pointAt(const TriangleMeshDesc& desc, uint32_t v)
{
    return reinterpret_cast<const float*>(static_cast<const char*>(desc.points) + size_t(v) * desc.pointStride);
}

bool indicesInRange(const TriangleMeshDesc& desc)
{
    for (uint32_t t = 0; t < desc.triangleCount; ++t) {
        const uint32_t* corners = triangleAt(desc, t);
        // Each of the three corners must name an existing point: with vertexCount 4 only indices 0
        // to 3 pass.
        if (corners[0] >= desc.vertexCount || corners[1] >= desc.vertexCount || corners[2] >= desc.vertexCount) {
            return false;
        }
    }
    return true;
}

// Serialises the collision tree built over the caller's arrays into `out`.
void storeTree(const TriangleMeshDesc& desc, Stream& out)
{
    // Describes the caller's arrays in place for the engine; nothing is copied.
    btIndexedMesh part;
    part.m_numTriangles = int(desc.triangleCount);
    part.m_triangleIndexBase = static_cast<const unsigned char*>(desc.triangles);
    part.m_triangleIndexStride = int(desc.triangleStride);
    part.m_numVertices = int(desc.vertexCount);
    part.m_vertexBase = static_cast<const unsigned char*>(desc.points);
    part.m_vertexStride = int(desc.pointStride);
    part.m_indexType = PHY_INTEGER;
    btTriangleIndexVertexArray arrays;
    arrays.addIndexedMesh(part, PHY_INTEGER);
    // Quantized bounds on and tree building on, so the tree is built over the arrays here.
    btBvhTriangleMeshShape shape(&arrays, true, true);
    const btOptimizedBvh* tree = shape.getOptimizedBvh();
    // The block is sized by the tree and comes from the engine's 16-byte aligned allocator.
    const unsigned size = tree->calculateSerializeBufferSize();
    void* block = allocateMemory(size);
    // Written in native byte order; no endian swap.
    tree->serializeInPlace(block, size, false);
    // The size precedes the tree bytes, as the cooked format lays them out.
    out.storeDword(size);
    out.storeBuffer(block, size);
    freeMemory(block);
}

}  // namespace

bool cookTriangleMesh(const TriangleMeshDesc& desc, Stream& out)
{
    // Both checks run before the first write, so a refused mesh leaves the stream untouched.
    if (desc.triangleCount == 0 || !indicesInRange(desc)) {
        return false;
    }
    // Header order: tag, vertex count, triangle count.
    out.storeDword(cookedMeshTag).storeDword(desc.vertexCount).storeDword(desc.triangleCount);
    for (uint32_t v = 0; v < desc.vertexCount; ++v) {
        const float* p = pointAt(desc, v);
        out.storeFloat(p[0]).storeFloat(p[1]).storeFloat(p[2]);
    }
    for (uint32_t t = 0; t < desc.triangleCount; ++t) {
        const uint32_t* corners = triangleAt(desc, t);
        out.storeDword(corners[0]).storeDword(corners[1]).storeDword(corners[2]);
    }
    // The tree is built last, from the same arrays just written.
    storeTree(desc, out);
    return true;
}

}  // namespace physics
